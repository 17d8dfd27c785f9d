/*
 * Operates the entry window through Qt events and checks that they reach the form behind it. Names
 * arrive by key, input method or accessibility interface, are registered by Enter or a button, and
 * are then looked for in the shown lists and in the files. The last test opens and closes boards
 * and watches their widgets disappear. Each test keeps the form in an inner block and then
 * delivers the pending deletions while the desktop still exists.
 */
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>
#include <memory>

#include "common/qt/qt_desktop.h"
#include "tests/support/list_rows.h"
#include "tests/support/temp_dir.h"
#include "vornak/entry/form1.h"

namespace vornak {

namespace {

// A widget that is missing or is no list view gives an empty list, so the caller's comparison
// fails instead of crashing.
QStringList texts(QWidget* widget) {
    auto* list = qobject_cast<QListView*>(widget);
    return list ? shownTexts(list) : QStringList();
}

// One key of a Japanese keyboard layout.
void type(QWidget* widget, const QString& character) {
    // A line edit inserts the event's text, not its key code, so characters that have no Qt key
    // can be typed this way.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(widget, &release);
}

using EntryOnScreen = InTempDir;

// Code page 932 records of names.
const std::string kYamada = "\"\x8e\x52\x93\x63\"\r\n";  // 山田
// Escaped bytes, because this source is UTF-8 while the program writes its file in code page 932.
// Each record is a quoted name followed by CR LF.
const std::string kSuzuki = "\"\x97\xe9\x96\xd8\"\r\n";  // 鈴木

TEST_F(EntryOnScreen, EnterInTheNameBoxRegistersOnceNoConversionIsOpen) {
    qtforms::QtDesktop desktop("Vornak");
    {
        Form1 form(desktop);
        form.show();
        auto* nameBox = qobject_cast<QLineEdit*>(desktop.widgetFor(form.Text1));
        ASSERT_NE(nameBox, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop.windowWidget(form)));
        nameBox->setFocus();
        // `preedit` is text still being converted, which the box shows but does not count as its
        // `text()`; `commit` is text the input method has finished with.
        auto ime = [&](const QString& preedit, const QString& commit) {
            QInputMethodEvent e(preedit, {});
            e.setCommitString(commit);
            QApplication::sendEvent(nameBox, &e);
        };
        // The steps share one form and build on each other: `entries` and `file` are running
        // totals, so the order cannot be changed and no step can be left out.
        const struct {
            const char* name;
            std::function<void()> act;
            QStringList entries;
            std::string file;
            QString boxAfter;
        } steps[] = {
            {"a typed name",
             [&] {
                 type(nameBox, "山");
                 type(nameBox, "田");
                 QTest::keyClick(nameBox, Qt::Key_Return);
             },
             {"山田"},
             kYamada,
             ""},
            {"Enter while composing confirms the conversion only",
             [&] {
                 // Enter arrives while a conversion is open, so nothing may be registered. The box
                 // still reads as empty because the composed text was never committed.
                 ime("すずき", "");
                 QTest::keyClick(nameBox, Qt::Key_Return);
             },
             {"山田"},
             kYamada,
             ""},
            {"the conversion committed, then Enter",
             [&] {
                 // The commit also clears the preedit, so this Enter counts. It is the keypad key,
                 // which must work like Return.
                 ime("", "鈴木");
                 QTest::keyClick(nameBox, Qt::Key_Enter);
             },
             {"山田", "鈴木"},
             kYamada + kSuzuki,
             ""},
            {"a committed name still composing more",
             [&] {
                 // The box holds 佐藤 as committed text and さん as an open conversion. Enter must not
                 // register the first half alone, so the lists stay as they were and 佐藤 stays in
                 // the box.
                 ime("", "佐藤");
                 ime("さん", "");
                 QTest::keyClick(nameBox, Qt::Key_Return);
             },
             {"山田", "鈴木"},
             kYamada + kSuzuki,
             "佐藤"},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.name);
            step.act();
            EXPECT_EQ(texts(desktop.widgetFor(form.List1)), step.entries);
            EXPECT_EQ(readBytes("vornak.txt"), step.file);
            EXPECT_EQ(nameBox->text(), step.boxAfter);
        }
    }
    // Widgets released with `deleteLater` wait for an event loop, and none runs here. Sending the
    // deferred deletions by hand destroys them before `desktop` goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a screen reader's user types through the tool is registered, saved as the
// competition name and titles the board, as typed text is.
TEST_F(EntryOnScreen, TextSetByAnAssistiveToolCountsAsTyped) {
    qtforms::QtDesktop desktop("Vornak");
    {
        Form1 form(desktop);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop.windowWidget(form)));
        auto tool = [&](forms::TextBox& box) {
            return QAccessible::queryAccessibleInterface(desktop.widgetFor(box));
        };
        auto press = [&](forms::Button& button) {
            QTest::mouseClick(desktop.widgetFor(button), Qt::LeftButton);
        };
        // An assistive tool can replace the value, as here, or edit the text in place, as
        // `insertText` does further down; both routes have to reach the form.
        tool(form.Text2)->setText(QAccessible::Value, "春の大会");
        tool(form.Text1)->setText(QAccessible::Value, "Suzuki");
        press(form.Command1);
        // Position 0 of an emptied box: had the first registration left "Suzuki" behind, the
        // second record would not be plain "Sato".
        tool(form.Text1)->editableTextInterface()->insertText(0, "Sato");
        press(form.Command1);
        EXPECT_EQ(readBytes("vornak.txt"), "\"Suzuki\"\r\n\"Sato\"\r\n");
        EXPECT_EQ(readBytes("topt.txt"), "\"\x8f\x74\x82\xcc\x91\xe5\x89\xef\"\r\n");
        // Opens a board, whose window title then shows that the form itself, not just the widget,
        // received the competition name.
        press(form.Command4);
        ASSERT_NE(form.board(), nullptr);
        EXPECT_EQ(desktop.windowWidget(*form.board())->windowTitle(), "春の大会");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(EntryOnScreen, RegisterButtonAddsTheTypedNameToTheShownLists) {
    qtforms::QtDesktop desktop("Vornak");
    {
        Form1 form(desktop);
        form.show();
        auto* nameBox = qobject_cast<QLineEdit*>(desktop.widgetFor(form.Text1));
        auto* button = qobject_cast<QPushButton*>(desktop.widgetFor(form.Command1));
        ASSERT_NE(nameBox, nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop.windowWidget(form)));

        nameBox->setFocus();
        for (const QString& key : {QStringLiteral("山"), QStringLiteral("田")})
            type(nameBox, key);
        QTest::mouseClick(button, Qt::LeftButton);

        // A registered name goes both to the entry list and to the drawn order, so it can be used
        // without a draw.
        EXPECT_EQ(texts(desktop.widgetFor(form.List1)), QStringList{"山田"});
        EXPECT_EQ(texts(desktop.widgetFor(form.List3)), QStringList{"山田"});
        EXPECT_EQ(nameBox->text(), "");
        EXPECT_EQ(form.Label2.caption(), "1");
        EXPECT_EQ(readBytes("vornak.txt"), "\"\x8e\x52\x93\x63\"\r\n");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The board goes away in every way it can: replaced by 表作成, closed by its own 戻る and by
// its close box, and with the program by 終了. Each time its widgets go, and nothing that is
// left touches them.
TEST_F(EntryOnScreen, BoardsAreReplacedCloseThemselvesAndEndWithTheProgram) {
    writeBytes("vornak.txt", "\"a\"\r\n\"b\"\r\n");
    qtforms::QtDesktop desktop("Vornak");
    {
        Form1 form(desktop);
        form.show();
        form.Text2.setText("Cup");
        auto press = [&](forms::Button& button) {
            auto* widget = qobject_cast<QPushButton*>(desktop.widgetFor(button));
            ASSERT_NE(widget, nullptr) << button.name();
            QTest::mouseClick(widget, Qt::LeftButton);
        };
        // Returns a `QPointer`, which turns null when the widget is destroyed, so a test can ask
        // about a dead window without touching it. The checks inside are EXPECT with guards
        // because a fatal ASSERT works only in a function returning void.
        auto openBoard = [&]() -> QPointer<QWidget> {
            press(form.Command4);
            Form2* board = form.board();
            EXPECT_TRUE(board && board->isOpen());
            QWidget* top = board ? desktop.windowWidget(*board) : nullptr;
            EXPECT_NE(top, nullptr);
            if (top) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(top));
                EXPECT_EQ(top->windowTitle(), "Cup");
                EXPECT_TRUE(top->isMaximized());
            }
            return top;
        };
        // Deletions are delivered before looking, since a closed window may still be waiting for
        // its deferred delete.
        auto gone = [](const QPointer<QWidget>& top) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return top.isNull();
        };

        const QPointer<QWidget> first = openBoard();
        // Leaves a mark on the first board. The second must open without it, which shows that it
        // was built anew.
        form.board()->Label1(0).mouseDown(forms::kLeftButton);
        const QPointer<QWidget> second = openBoard();
        EXPECT_TRUE(gone(first)) << "表作成 with a board open replaces it";
        EXPECT_FALSE(form.board()->marked(1));

        QAction* back = desktop.actionFor(form.board()->mnureturn);
        ASSERT_NE(back, nullptr);
        // The action sits in the menu of the very window it closes, so this covers a board that
        // goes away while its own action is being handled.
        back->trigger();
        // The form still holds the closed board, so `board()` can be asked for its state; only the
        // widgets are gone.
        EXPECT_FALSE(form.board()->isOpen());
        EXPECT_TRUE(gone(second)) << "戻る closes the board from its own menu";
        EXPECT_NE(desktop.windowWidget(form), nullptr) << "the entry window stays";

        const QPointer<QWidget> third = openBoard();
        ASSERT_FALSE(third.isNull());
        third->close();
        EXPECT_FALSE(form.board()->isOpen());
        EXPECT_TRUE(gone(third)) << "the close box closes it too";

        const QPointer<QWidget> fourth = openBoard();
        // Both pointers are taken before the program ends, because afterwards the windows can no
        // longer be looked up.
        const QPointer<QWidget> entry = desktop.windowWidget(form);
        press(form.Command7);
        EXPECT_FALSE(form.board()->isOpen());
        EXPECT_TRUE(gone(fourth)) << "終了 closes the board";
        EXPECT_TRUE(gone(entry)) << "and the entry window";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

}  // namespace vornak
