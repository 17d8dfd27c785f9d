/*
 * Sends simulated mouse and key events to the Qt widgets of a Form1 and checks that the row shown
 * selected, the index in List1 and the entry removed by 削除 agree. Each gesture gets a freshly
 * written file, a new desktop and a new window, so no selection carries over from the one before.
 */
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "common/qt/qt_desktop.h"
#include "tests/support/list_rows.h"
#include "tests/support/temp_dir.h"
#include "vornak/entry/form1.h"

namespace vornak {

namespace {

struct Gesture {
    const char* name;
    std::function<void(QListView*, QWidget* registerButton)> act;
    int selected;  // the entry shown selected afterwards, -1 for none
};

// The click goes to the viewport, because an item view takes its mouse events there and not on its
// frame.
void clickRow(QListView* list, int row, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, rowRect(list, row).center());
}

// Aims two row heights under the last row: with its bottom at 59 and a height of 20, at 99. The
// model needs at least one row, or there is no last row to measure from.
void clickBelowTheRows(QListView* list) {
    const QRect last = rowRect(list, list->model()->rowCount() - 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(last.center().x(), last.bottom() + 2 * last.height()));
}

// Tab from 登録, the control before the entry list.
void tabInto(QListView* list, QWidget* registerButton) {
    registerButton->setFocus();
    QTest::keyClick(registerButton, Qt::Key_Tab);
    EXPECT_TRUE(list->hasFocus());
}

using EntrySelection = InTempDir;

// 削除 removes the entry the person sees selected, and nothing when none is.
TEST_F(EntrySelection, DeleteRemovesWhatTheListShowsSelected) {
    // Three results are easy to get wrong. A click below the rows and a Ctrl+click on the selected
    // row both keep "b" selected, and Tab brings focus without a selection, so the delete then
    // removes nothing.
    const Gesture gestures[] = {
        {"click on b", [](QListView* l, QWidget*) { clickRow(l, 1); }, 1},
        {"click on b, then below the entries",
         [](QListView* l, QWidget*) {
             clickRow(l, 1);
             clickBelowTheRows(l);
         },
         1},
        {"Ctrl+click on the selected b",
         [](QListView* l, QWidget*) {
             clickRow(l, 1);
             clickRow(l, 1, Qt::ControlModifier);
         },
         1},
        {"Tab into the list", [](QListView* l, QWidget* box) { tabInto(l, box); }, -1},
        {"Tab, then Space",
         [](QListView* l, QWidget* box) {
             tabInto(l, box);
             QTest::keyClick(l, Qt::Key_Space);
         },
         0},
        {"click on a, then Down",
         [](QListView* l, QWidget*) {
             clickRow(l, 0);
             QTest::keyClick(l, Qt::Key_Down);
         },
         1},
        {"click on a, then End",
         [](QListView* l, QWidget*) {
             clickRow(l, 0);
             QTest::keyClick(l, Qt::Key_End);
         },
         2},
        {"click on c, then Home",
         [](QListView* l, QWidget*) {
             clickRow(l, 2);
             QTest::keyClick(l, Qt::Key_Home);
         },
         0},
    };
    const QStringList names{"a", "b", "c"};
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        writeBytes("vornak.txt", "\"a\"\r\n\"b\"\r\n\"c\"\r\n");
        // Declared outside the inner block so that it outlives the form that holds a reference to
        // it.
        qtforms::QtDesktop desktop("Vornak");
        {
            Form1 form(desktop);
            form.show();
            QWidget* top = desktop.windowWidget(form);
            // Keyboard focus needs an active window; without the wait the Tab gestures could fail.
            ASSERT_TRUE(QTest::qWaitForWindowActive(top));
            auto* list = qobject_cast<QListView*>(desktop.widgetFor(form.List1));
            ASSERT_NE(list, nullptr);

            g.act(list, desktop.widgetFor(form.Command1));
            EXPECT_EQ(shownRow(list), g.selected);
            EXPECT_EQ(form.List1.listIndex(), g.selected);

            QTest::mouseClick(desktop.widgetFor(form.Command3), Qt::LeftButton);
            // For index 1 the list and the file must both keep "a" and "c". For -1 all three names
            // stay, and the file equals the one written above.
            QStringList left = names;
            std::string file;
            if (g.selected >= 0)
                left.removeAt(g.selected);
            for (const QString& n : left)
                file += "\"" + n.toStdString() + "\"\r\n";
            EXPECT_EQ(shownTexts(list), left);
            EXPECT_EQ(readBytes("vornak.txt"), file);
        }
        // Carries out pending deleteLater() calls now, since control does not return to an outer
        // event loop between gestures.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

}  // namespace vornak
