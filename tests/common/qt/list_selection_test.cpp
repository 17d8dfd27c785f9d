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

struct Picked {
    int shown;   // the row the widget shows selected
    int picked;  // the model's list index
    int clicks;  // how often the list raises its Click
};

struct Gesture {
    const char* name;
    std::function<void(QListView*)> act;
    Picked list;   // a list box: the model holds the row the widget shows
    Picked files;  // a file list: keys move the highlight, Enter and Space pick
};

// Whatever the person does to a list, a list box's model holds the row the widget shows
// selected and raises Click for every new row, by mouse or by key. A file list picks by mouse,
// and by Enter or Space on the highlight that the other keys move, so that a key that only moves
// loads nothing.
TEST_F(ListGesture, ListsPickByMouseAndKeys) {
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
        {"click on a row", click(1), {1, 1, 1}, {1, 1, 1}},
        {"click on the selected row again", then(click(1), click(1)), {1, 1, 1}, {1, 1, 1}},
        {"click below the rows", then(click(1), below), {1, 1, 1}, {1, 1, 1}},
        {"click below the rows with none picked", below, {-1, -1, 0}, {-1, -1, 0}},
        {"Ctrl+click on the selected row",
         then(click(1), click(1, Qt::ControlModifier)),
         {1, 1, 1},
         {1, 1, 1}},
        {"Ctrl+click on another row",
         then(click(1), click(2, Qt::ControlModifier)),
         {2, 2, 2},
         {2, 2, 2}},
        {"Tab into the list", tab, {-1, -1, 0}, {0, -1, 0}},
        {"Tab, then Space", then(tab, key(Qt::Key_Space)), {0, 0, 1}, {0, 0, 1}},
        {"Tab, then Enter", then(tab, key(Qt::Key_Return)), {-1, -1, 0}, {0, 0, 1}},
        {"Tab, then Down", then(tab, key(Qt::Key_Down)), {1, 1, 1}, {1, -1, 0}},
        {"Down from a row", then(click(0), key(Qt::Key_Down)), {1, 1, 2}, {1, 0, 1}},
        {"Down from a row, then Enter",
         then(click(0), then(key(Qt::Key_Down), key(Qt::Key_Enter))),
         {1, 1, 2},
         {1, 1, 2}},
        {"Up from a row", then(click(2), key(Qt::Key_Up)), {1, 1, 2}, {1, 2, 1}},
        {"End", then(click(0), key(Qt::Key_End)), {2, 2, 2}, {2, 0, 1}},
        {"Home", then(click(2), key(Qt::Key_Home)), {0, 0, 2}, {0, 2, 1}},
        {"a click on the highlighted row",
         then(click(0), then(key(Qt::Key_Down), click(1))),
         {1, 1, 2},
         {1, 1, 2}},
        {"Space on the selected row", then(click(1), key(Qt::Key_Space)), {1, 1, 1}, {1, 1, 2}},
        {"Ctrl+Space on the selected row",
         then(click(1), key(Qt::Key_Space, Qt::ControlModifier)),
         {1, 1, 1},
         {1, 1, 2}},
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
        EXPECT_EQ(shownRow(list(form->List1)), g.list.shown);
        EXPECT_EQ(form->List1.listIndex(), g.list.picked);
        EXPECT_EQ(form->events["List1.Click"], g.list.clicks);

        g.act(list(form->File1));
        EXPECT_EQ(shownRow(list(form->File1)), g.files.shown);
        EXPECT_EQ(form->File1.listIndex(), g.files.picked);
        EXPECT_EQ(form->events["File1.Click"], g.files.clicks);
    }
}

}  // namespace
