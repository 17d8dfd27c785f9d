#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <string>

#include "tests/keyboard/program_windows.h"
#include "tests/zelbrin/results/golden_results.h"
#include "tests/zelbrin/type_sheet.h"

namespace {

class Shortcuts : public ProgramWindows {
  public:
    using ProgramWindows::board;
    using ProgramWindows::card;
    using ProgramWindows::closeAll;
    using ProgramWindows::results1;
    using ProgramWindows::results2;
    using ProgramWindows::widgetFor;

  protected:
    // Text as a keyboard types it; a line break is Enter.
    static void type(const std::string& text) {
        std::size_t from = 0;
        while (true) {
            const std::size_t end = text.find("\r\n", from);
            // One key of a Japanese keyboard layout for each character.
            for (char32_t c : QString::fromStdString(text.substr(from, end - from)).toUcs4()) {
                const QString character = QString::fromUcs4(&c, 1);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
                QApplication::sendEvent(focused(), &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
                QApplication::sendEvent(focused(), &release);
            }
            if (end == std::string::npos)
                return;
            key(Qt::Key_Return);
            from = end + 2;
        }
    }
    static void tab() { key(Qt::Key_Tab); }
    static void mark(int value) {
        if (value == 1)
            key(Qt::Key_Space);
    }
    static void typeBouts(const zelbrin::ResultsSheet& sheet, int from, int to) {
        for (int i = from; i <= to; ++i) {
            const zelbrin::BoutRow& row = sheet.rows[static_cast<std::size_t>(i)];
            type(row.match);
            tab();
            mark(row.champ);
            tab();
            type(row.winner);
            tab();
            type(row.result);
            tab();
            type(row.loser);
            tab();
            mark(row.champ2);
            tab();
            type(row.comment);
            tab();
        }
    }
};

struct Save {
    const char* window;
    std::function<forms::Window&(Shortcuts&)> open;
    std::string file;  // what Ctrl+S writes, empty for none
};

// Ctrl+S is 記録 wherever the menus have it, from a box or from a slot alike.
TEST_F(Shortcuts, CtrlSSavesWhereTheMenusHaveARecordCommand) {
    const Save saves[] = {
        {"board",
         [](Shortcuts& t) -> forms::Window& {
             vornak::Form2& b = t.board();
             b.title.setCaption("Cup");
             return b;
         },
         "%Cup.txt"},
        {"first results window",
         [](Shortcuts& t) -> forms::Window& {
             zelbrin::Form1& w = t.results1();
             w.hiduke.setText("1");
             w.dantai.setText("A");
             t.widgetFor(w.match(2))->setFocus();
             return w;
         },
         "#1A.txt"},
        {"second results window", [](Shortcuts& t) -> forms::Window& { return t.results2(); }, ""},
        {"card window",
         [](Shortcuts& t) -> forms::Window& {
             zelbrin::Form3& w = t.card();
             w.hiduke.setText("1");
             w.dantai.setText("A");
             return w;
         },
         "$1A.txt"},
    };
    for (const Save& s : saves) {
        SCOPED_TRACE(s.window);
        s.open(*this);
        key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(listing(),
                  s.file.empty() ? std::vector<std::string>{} : std::vector<std::string>{s.file});
        closeAll();
        for (const std::string& name : listing())
            std::filesystem::remove(utf8Path(name));
    }
}

// Ctrl+PgDn is 次の画面 and Ctrl+PgUp 前の画面, also from a box of more than one line; each window
// keeps its focus where it was.
TEST_F(Shortcuts, PageKeysMoveBetweenTheResultsWindows) {
    zelbrin::Form1& first = results1();
    widgetFor(first.winner(1))->setFocus();
    key(Qt::Key_PageDown, Qt::ControlModifier);
    zelbrin::Form2& second = first.second();
    activated(second);
    EXPECT_EQ(focusName(second), "match(6)");
    key(Qt::Key_Tab);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    activated(first);
    EXPECT_EQ(focusName(first), "winner(1)");
    key(Qt::Key_PageDown, Qt::ControlModifier);
    activated(second);
    EXPECT_EQ(focusName(second), "champ(6)");
    EXPECT_EQ(first.winner(1).text(), "");
}

// A whole results sheet typed with the keyboard alone, from the launcher on, saves the bytes of
// the same sheet set into the windows by the program.
TEST_F(Shortcuts, AResultsSheetTypedByKeyboardSavesWhatWasTyped) {
    zelbrin::ResultsSheet sheet = goldenResults();
    sheet.rows[2].comment = "他団体,A";  // a typed quote is refused
    sheet.rows[11].champ2 = 1;           // keys only set and clear a mark

    launcher();
    ASSERT_EQ(focusName(*launcher_), "Command2");
    key(Qt::Key_Space);
    zelbrin::Form1& first = launcher_->results1;
    activated(first);
    ASSERT_EQ(focusName(first), "hiduke");
    for (const std::string* text :
         {&sheet.date, &sheet.organisation, &sheet.competition, &sheet.venue, &sheet.audience}) {
        type(*text);
        tab();
    }
    typeBouts(sheet, 0, 5);
    key(Qt::Key_PageDown, Qt::ControlModifier);
    activated(first.second());
    typeBouts(sheet, 6, 11);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    activated(first);
    // 背景 → 緑, by the menu bar.
    key(Qt::Key_F10);
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    key(Qt::Key_S, Qt::ControlModifier);
    const std::string typed = readBytes(kGoldenResultsFile);
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(desktopOf(first).beeps, 1) << "the save's beep, and no refused key";

    closeAll();
    std::filesystem::remove(utf8Path(kGoldenResultsFile));
    zelbrin::Form1& again = results1();
    typeResults(again, sheet);
    again.mnugreen.click();
    again.mnusave.click();
    EXPECT_EQ(typed, readBytes(kGoldenResultsFile));
}

}  // namespace
