#include <gtest/gtest.h>

#include <QListView>
#include <QTest>
#include <functional>

#include "tests/common/qt/bound_form.h"
#include "tests/support/list_rows.h"

using namespace forms;

namespace {

class ListGesture : public Bound {
  protected:
    void SetUp() override {
        Bound::SetUp();
        for (const char* name : {"%a.txt", "%b.txt", "%c.txt"})
            writeBytes(name, "");
        open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top()));
    }
    QListView* list(const Control& c) const { return widgetAs<QListView>(c); }
    void clickRow(QListView* w, int row, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(w->viewport(), Qt::LeftButton, keys, rowRect(w, row).center());
    }
    void clickBelowTheRows(QListView* w) {
        const QRect last = rowRect(w, w->model()->rowCount() - 1);
        const QPoint below(last.center().x(), last.bottom() + 2 * last.height());
        ASSERT_LT(below.y(), w->viewport()->height());
        ASSERT_FALSE(w->indexAt(below).isValid());
        QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, below);
    }
    void tabInto(QListView* w) {
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(w->hasFocus());
    }
};

struct Gesture {
    const char* name;
    std::function<void(QListView*)> act;
    int selected;  // the row both the model and the widget end on
    int picks;     // how often the list raises its Click
};

// Whatever the person does to a list, the model holds the row the widget shows selected.
// Both kinds raise their Click for every new row picked, by mouse or by key.
TEST_F(ListGesture, TheModelHoldsTheRowTheWidgetShows) {
    auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [k, m](QListView* w) { QTest::keyClick(w, k, m); };
    };
    auto then = [](std::function<void(QListView*)> a, std::function<void(QListView*)> b) {
        return [a, b](QListView* w) {
            a(w);
            b(w);
        };
    };
    auto click = [&](int row, Qt::KeyboardModifiers keys = {}) {
        return [this, row, keys](QListView* w) { clickRow(w, row, keys); };
    };
    auto below = [&](QListView* w) { clickBelowTheRows(w); };
    auto tab = [&](QListView* w) { tabInto(w); };
    const Gesture gestures[] = {
        {"click on a row", click(1), 1, 1},
        {"click on the selected row again", then(click(1), click(1)), 1, 1},
        {"click below the rows", then(click(1), below), 1, 1},
        {"click below the rows with none picked", below, -1, 0},
        {"Ctrl+click on the selected row", then(click(1), click(1, Qt::ControlModifier)), 1, 1},
        {"Ctrl+click on another row", then(click(1), click(2, Qt::ControlModifier)), 2, 2},
        {"Tab into the list", tab, -1, 0},
        {"Tab, then Space", then(tab, key(Qt::Key_Space)), 0, 1},
        {"Tab, then Down", then(tab, key(Qt::Key_Down)), 1, 1},
        {"Down from a row", then(click(0), key(Qt::Key_Down)), 1, 2},
        {"Up from a row", then(click(2), key(Qt::Key_Up)), 1, 2},
        {"End", then(click(0), key(Qt::Key_End)), 2, 2},
        {"Home", then(click(2), key(Qt::Key_Home)), 0, 2},
        {"Space on the selected row", then(click(1), key(Qt::Key_Space)), 1, 1},
        {"Ctrl+Space on the selected row", then(click(1), key(Qt::Key_Space, Qt::ControlModifier)),
         1, 1},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        form.reset();
        flushDeletes();
        open();
        form->List1.addItem("a");
        form->List1.addItem("b");
        form->List1.addItem("c");
        form->File1.setPattern("%*.txt");
        ASSERT_TRUE(QTest::qWaitForWindowActive(top()));
        form->events.clear();

        g.act(list(form->List1));
        EXPECT_EQ(shownRow(list(form->List1)), g.selected);
        EXPECT_EQ(form->List1.listIndex(), g.selected);
        EXPECT_EQ(form->events["List1.Click"], g.picks);

        g.act(list(form->File1));
        EXPECT_EQ(shownRow(list(form->File1)), g.selected);
        EXPECT_EQ(form->File1.listIndex(), g.selected);
        EXPECT_EQ(form->events["File1.Click"], g.picks);
    }
}

}  // namespace
