/*
 * Plays user input on the real Qt widgets of a bound form and checks which model events come out
 * and what the model holds afterwards. UserAction opens the form and wraps the input that takes
 * several steps: double-clicks, input-method events, keys of other scripts and accessibility
 * calls. The long table test passes its rows to run(), which plays them in order on one open form,
 * so each row starts from the text, selection and focus the rows before it left. The shorter tests
 * look at clicks outside controls, menu marks, the caret, and characters the text boxes refuse.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "tests/common/qt/bound_form.h"
#include "tests/support/list_rows.h"

using namespace forms;

namespace {

using Events = std::map<std::string, int>;

// One step of a table played by run(). The raised map is compared as a whole, so an event that is
// not listed fails the step just as a wrong count does. A null check means the events alone
// decide.
struct Action {
    const char* name;
    std::function<void()> act;
    Events raised;  // every event the action raises, each with its count
    std::function<void()> check;
};

class UserAction : public Bound {
  protected:
    // The form must be open before top() has a window to wait for. Focus changes are only
    // delivered in an active window, so the wait is asserted, and gtest skips the test body when
    // it fails. Focus then starts on List1, outside the text boxes.
    void SetUp() override {
        Bound::SetUp();
        open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top()));
        widget(form->List1)->setFocus();
    }
    void run(const std::vector<Action>& table) {
        for (const Action& a : table) {
            SCOPED_TRACE(a.name);
            // Only the counts start afresh. The keys and mouseDowns lists and the model's contents
            // carry over, which is why some rows clear keys themselves and others look only at the
            // last mouseDowns entry.
            form->events.clear();
            a.act();
            EXPECT_EQ(form->events, a.raised);
            if (a.check)
                a.check();
        }
    }
    void clickRow(const Control& list, int row) {
        auto* w = widgetAs<QListView>(list);
        // An item view takes its mouse events on the viewport, not on the outer widget, so both
        // the receiver and the point belong to the viewport.
        QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, rowRect(w, row).center());
    }
    // A key that types one character, as a keyboard layout for that script would send it.
    void typeKey(QWidget* w, const QString& character) {
        // The key code says nothing here, so the box has to take the character from the event's
        // text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(w, &release);
    }
    // What Qt delivers for a double-click: press, release, double-click, release.
    void doubleClick(QWidget* w, Qt::MouseButton button, QPoint at) {
        const QPoint global = w->mapToGlobal(at);
        // The events go out at once, without waiting for a double-click interval. The third one is
        // the second press under another type, so code that handles only MouseButtonPress sees a
        // single press.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            // The fourth argument is the button that changed, the fifth the buttons still held
            // after it. A release therefore names the button but passes NoButton as held.
            QMouseEvent e(type, at, global, button, down ? button : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
    void commit(QWidget* w, const QString& text) {
        QInputMethodEvent e;
        // The preedit stays empty, so the event also ends a composition begun by compose(). The
        // table expects one KeyPress for each committed character but a single Change, as the text
        // goes in at once: "漢字" gives 2 and 1.
        e.setCommitString(text);
        QApplication::sendEvent(w, &e);
    }
    // An input method composing: the text shown under the caret, not yet in the box.
    void compose(QWidget* w, const QString& preedit) {
        // No commit string is set, so the box's own text stays as it was until commit() is called.
        QInputMethodEvent e(preedit, {});
        QApplication::sendEvent(w, &e);
    }
    // An assistive tool setting the whole text.
    void setByTool(QWidget* w, const QString& text) {
        // This path sends no key events, so the table expects a Change without any KeyPress.
        QAccessible::queryAccessibleInterface(w)->setText(QAccessible::Value, text);
    }
};

}  // namespace

TEST_F(UserAction, ReachesTheModelAndRaisesItsEventOnce) {
    form->List1.addItem("a");
    form->List1.addItem("b");
    writeBytes("%x.txt", "");
    writeBytes("%y.txt", "");
    // Both files exist before the pattern is set. Row 1 of the list then stands for "%y.txt",
    // which the "file picked" row relies on.
    form->File1.setPattern("%*.txt");
    auto* line = widgetAs<QLineEdit>(form->Text1);
    auto* multi = widgetAs<QPlainTextEdit>(form->Text2);
    auto* label = widget(form->Label1);
    // The order of the rows matters. Text1, for example, goes from "ab" to "ab漢字" to "ab漢字仮名" and
    // is then replaced by "山田", so moving or dropping a row changes what later ones must expect.
    run({
        {"button click",
         [&] { QTest::mouseClick(widget(form->Command1), Qt::LeftButton); },
         {{"Command1.Click", 1}},
         nullptr},
        {"list row picked",
         [&] { clickRow(form->List1, 1); },
         {{"List1.Click", 1}},
         [&] { EXPECT_EQ(form->List1.listIndex(), 1); }},
        {"same list row again", [&] { clickRow(form->List1, 1); }, {}, nullptr},
        {"file picked",
         [&] { clickRow(form->File1, 1); },
         {{"File1.Click", 1}},
         [&] { EXPECT_EQ(form->File1.fileName(), "%y.txt"); }},
        {"check box ticked",
         [&] { QTest::mouseClick(widget(form->Check1), Qt::LeftButton); },
         {{"Check1.Click", 1}},
         [&] { EXPECT_EQ(form->Check1.value(), 1); }},
        {"check box cleared",
         [&] { QTest::mouseClick(widget(form->Check1), Qt::LeftButton); },
         {{"Check1.Click", 1}},
         [&] { EXPECT_EQ(form->Check1.value(), 0); }},
        {"greyed check box clicked",
         [&] {
             form->Check1.setValue(2);
             // Drops whatever setValue raised, so that the expected count of 1 belongs to the
             // mouse click alone.
             form->events.clear();
             QTest::mouseClick(widget(form->Check1), Qt::LeftButton);
         },
         {{"Check1.Click", 1}},
         [&] {
             // A click takes the greyed value 2 to 0, not to 1, and the widget has to show the
             // same state as the model.
             EXPECT_EQ(form->Check1.value(), 0);
             EXPECT_EQ(widgetAs<QCheckBox>(form->Check1)->checkState(), Qt::Unchecked);
         }},
        {"typing",
         [&] { QTest::keyClicks(line, "ab"); },
         {{"Text1.Change", 2}, {"Text1.KeyPress", 2}},
         [&] {
             EXPECT_EQ(form->Text1.text(), "ab");
             // The list was not cleared before this row, so the match also shows that no earlier
             // row reported a key.
             EXPECT_EQ(form->keys, (std::vector<int>{'a', 'b'}));
         }},
        {"Enter",
         [&] {
             // Removes the 'a' and 'b' of the typing row. Enter must then leave exactly one code,
             // 13, and no Change, since a single-line box takes no line break.
             form->keys.clear();
             QTest::keyClick(line, Qt::Key_Return);
         },
         {{"Text1.KeyPress", 1}},
         [&] { EXPECT_EQ(form->keys, std::vector<int>{13}); }},
        {"composed text committed",
         [&] { commit(line, "漢字"); },
         {{"Text1.Change", 1}, {"Text1.KeyPress", 2}},
         [&] { EXPECT_EQ(form->Text1.text(), "ab漢字"); }},
        {"Enter while composing only confirms the conversion",
         [&] {
             // The composition stays open after this row, and the commit in the next row replaces
             // it. Enter pressed in between must raise nothing, not even a KeyPress.
             compose(line, "かな");
             form->keys.clear();
             QTest::keyClick(line, Qt::Key_Return);
         },
         {},
         nullptr},
        {"the conversion committed",
         [&] { commit(line, "仮名"); },
         {{"Text1.Change", 1}, {"Text1.KeyPress", 2}},
         [&] { EXPECT_EQ(form->Text1.text(), "ab漢字仮名"); }},
        {"Enter after the commit",
         [&] {
             form->keys.clear();
             // Key_Enter is the keypad's key, while the rows above use Key_Return. Both have to
             // report 13, and the ended composition no longer holds the key back.
             QTest::keyClick(line, Qt::Key_Enter);
         },
         {{"Text1.KeyPress", 1}},
         [&] { EXPECT_EQ(form->keys, std::vector<int>{13}); }},
        {"text set by an assistive tool",
         [&] { setByTool(line, "山田"); },
         {{"Text1.Change", 1}},
         [&] { EXPECT_EQ(form->Text1.text(), "山田"); }},
        {"focus leaves the box",
         [&] {
             // The keys above were sent straight to the widget and did not move the focus. The box
             // has to gain focus first, or the next line would take nothing away from it.
             line->setFocus(Qt::TabFocusReason);
             multi->setFocus(Qt::TabFocusReason);
         },
         {{"Text1.LostFocus", 1}},
         nullptr},
        {"multi-line typing keeps CR LF",
         [&] {
             // Each of the three keys makes one Change. The line break counts as one edit although
             // the model holds it as two characters, CR and LF.
             QTest::keyClicks(multi, "x");
             QTest::keyClick(multi, Qt::Key_Return);
             QTest::keyClicks(multi, "y");
         },
         {{"Text2.Change", 3}},
         [&] { EXPECT_EQ(form->Text2.text(), "x\r\ny"); }},
        {"multi-line text set by an assistive tool",
         [&] { setByTool(multi, "一\n二"); },
         {{"Text2.Change", 1}},
         [&] { EXPECT_EQ(form->Text2.text(), "一\r\n二"); }},
        {"picture clicked",
         [&] { QTest::mouseClick(widget(form->Image1), Qt::LeftButton, {}, QPoint(5, 5)); },
         {{"Image1.Click", 1}},
         nullptr},
        {"picture right-clicked",
         [&] { QTest::mouseClick(widget(form->Image1), Qt::RightButton, {}, QPoint(5, 5)); },
         {},
         nullptr},
        {"label pressed",
         [&] { QTest::mousePress(label, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 5)); },
         {{"Label1.MouseDown", 1}},
         [&] {
             // The entry holds button, modifiers, x and y. Right is 2 and Shift is 1; at 15 twips
             // to the pixel, 10 and 5 become 150 and 75.
             EXPECT_EQ(form->mouseDowns.back(), (std::vector<int>{2, 1, 150, 75}));
         }},
        {"label left click",
         [&] { QTest::mouseClick(label, Qt::LeftButton, Qt::ControlModifier, QPoint(3, 4)); },
         {{"Label1.MouseDown", 1}, {"Label1.Click", 1}},
         [&] {
             // Left is 1 and Ctrl is 2; 3 and 4 pixels become 45 and 60 twips.
             EXPECT_EQ(form->mouseDowns.back(), (std::vector<int>{1, 2, 45, 60}));
         }},
        {"left double-click on a label: its second press is no MouseDown",
         [&] { doubleClick(label, Qt::LeftButton, QPoint(3, 4)); },
         {{"Label1.MouseDown", 1}, {"Label1.Click", 1}},
         nullptr},
        {"right double-click on a label: two presses",
         [&] { doubleClick(label, Qt::RightButton, QPoint(3, 4)); },
         {{"Label1.MouseDown", 2}},
         [&] { EXPECT_EQ(form->mouseDowns.back()[0], 2); }},
        {"middle button",
         [&] { QTest::mousePress(label, Qt::MiddleButton, {}, QPoint(1, 1)); },
         {{"Label1.MouseDown", 1}},
         [&] { EXPECT_EQ(form->mouseDowns.back()[0], 4); }},
        {"menu item",
         [&] { desktop->actionFor(form->mnuopen)->trigger(); },
         {{"mnuopen.Click", 1}},
         nullptr},
        {"command on the menu bar",
         [&] { desktop->actionFor(form->mnureturn)->trigger(); },
         {{"mnureturn.Click", 1}},
         nullptr},
    });
}

TEST_F(UserAction, ClickOnTheClientAreaOutsideControlsIsTheWindowsClick) {
    const struct {
        const char* where;
        QPoint at;
        int windowClicks;
    } cases[] = {
        {"bare client area", {580, 450}, 1},
        {"on a line", {120, 300}, 1},
        {"on a shape", {350, 300}, 1},
        {"on a label", {20, 15}, 0},
        {"on a transparent label", {310, 15}, 0},
        {"on a picture", {425, 185}, 0},
        {"on a button", {240, 190}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        form->events.clear();
        // childAt() gives null where no child covers the point, and the client area then takes the
        // click itself. The points are in client pixels, so they are mapped to the receiver below.
        QWidget* target = client()->childAt(c.at);
        QWidget* receiver = target ? target : client();
        QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(client(), c.at));
        // Looking up an event that was never counted yields 0. Events of the clicked control
        // itself, such as a button's own Click, are not compared here.
        EXPECT_EQ(form->events["FormQ.Click"], c.windowClicks);
    }
    form->events.clear();
    // The same bare spot that counted a left click must not count a right one.
    QTest::mouseClick(client(), Qt::RightButton, {}, QPoint(580, 450));
    EXPECT_EQ(form->events["FormQ.Click"], 0);
}

TEST_F(UserAction, MenuCheckMarkFollowsTheModelNotTheClick) {
    form->mnugrid.setChecked(true);
    QAction* grid = desktop->actionFor(form->mnugrid);
    // A checkable QAction flips its own mark when triggered, so the mark has to be set back to
    // what the model says.
    grid->trigger();  // the handler leaves the mark alone
    EXPECT_TRUE(grid->isChecked());
    // Now the handler flips the model from true to false. The action must end up unchecked too,
    // not flipped a second time.
    form->mnugrid.Click = [&] { form->mnugrid.setChecked(!form->mnugrid.checked()); };
    grid->trigger();
    EXPECT_FALSE(form->mnugrid.checked());
    EXPECT_FALSE(grid->isChecked());
}

TEST_F(UserAction, TypingDoesNotMoveTheCursorBack) {
    auto* line = widgetAs<QLineEdit>(form->Text1);
    form->Text1.setText("abcd");
    line->setCursorPosition(2);
    // The caret goes from 2 to 3 to 4. If the model's new text were set on the widget again after
    // "x", QLineEdit would put the caret at the end and "y" would land behind "d".
    QTest::keyClicks(line, "xy");
    EXPECT_EQ(form->Text1.text(), "abxycd");
    EXPECT_EQ(line->cursorPosition(), 4);
}

TEST_F(UserAction, BoxesRefuseWhatCodePage932CannotHold) {
    auto* line = widgetAs<QLineEdit>(form->Text1);
    auto* multi = widgetAs<QPlainTextEdit>(form->Text2);
    const struct {
        const char* how;
        std::function<void()> act;
    } refused[] = {
        {"typed into a line", [&] { typeKey(line, "한"); }},
        {"composed into a line", [&] { commit(line, "é"); }},
        {"typed into a multi-line box", [&] { typeKey(multi, "한"); }},
        {"composed into a multi-line box", [&] { commit(multi, "é"); }},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.how);
        form->events.clear();
        r.act();
        EXPECT_EQ(form->Text1.text(), "");
        EXPECT_EQ(form->Text2.text(), "");
        // A refused character raises neither Change nor KeyPress, and both boxes stay empty
        // through all four rows.
        EXPECT_TRUE(form->events.empty());
    }
}

TEST_F(UserAction, ABoxHoldingAForeignCharacterFromTheProgramStaysEditable) {
    auto* line = widgetAs<QLineEdit>(form->Text1);
    // The program may set a character that a user could not type. The check on input must
    // therefore judge only the new character, or the "b" below would be refused because of the old
    // text.
    form->Text1.setText("a\uFFFD");
    QTest::keyClicks(line, "b");
    EXPECT_EQ(form->Text1.text(), "a\uFFFDb");
    typeKey(line, "한");
    EXPECT_EQ(form->Text1.text(), "a\uFFFDb");
}
