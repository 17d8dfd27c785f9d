#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/keyboard/program_windows.h"

namespace {

using Keys = std::vector<std::pair<int, Qt::KeyboardModifiers>>;

// A window whose file list has just been shown by a menu command, and what it shows as loaded.
struct Shown {
    forms::Window* window;
    std::function<std::string()> loaded;
};

struct ListKeys {
    const char* name;
    std::function<Shown(class FileListKeys&)> open;
    Keys keys;
    std::string loaded;              // the title or the date that the window shows afterwards
    bool listShown;                  // the list is still shown
    std::string buttons;             // the buttons still shown
    std::string focus;               // where the focus is then
    std::vector<std::string> files;  // what is left in the working directory
};

class FileListKeys : public ProgramWindows {
  public:
    using ProgramWindows::board;
    using ProgramWindows::card;
    using ProgramWindows::closeAll;
    using ProgramWindows::results1;
};

std::string shownButtons(const forms::Window& window) {
    std::string names;
    for (const forms::Control* c : window.controls())
        if (c->kind() == forms::Kind::Button && c->visible())
            names += (names.empty() ? "" : " ") + c->name();
    return names;
}

const std::vector<std::string> kAllFiles{"#1.txt", "#2.txt",     "$1.txt",
                                         "$2.txt", "%Alpha.txt", "%Beta.txt"};

std::vector<std::string> without(const std::string& name) {
    std::vector<std::string> left = kAllFiles;
    std::erase(left, name);
    return left;
}

// Shown by 読込, 読み込み or 削除, a file list has the focus. Its arrow keys only move the
// highlight; Enter or Space picks the highlighted name as a click does; Escape does what
// キャンセル does, and on the board what a click on the background does. The focus then goes
// back where it came from.
TEST_F(FileListKeys, ArrowsMoveEnterAndSpacePickEscapeCancels) {
    // The window opened, then its menu command.
    auto board = [](forms::MenuItem vornak::Form2::*command) {
        return [command](FileListKeys& t) {
            vornak::Form2& w = t.board();
            (w.*command).click();
            return Shown{&w, [&w] { return w.title.caption(); }};
        };
    };
    auto results = [](forms::MenuItem zelbrin::Form1::*command) {
        return [command](FileListKeys& t) {
            zelbrin::Form1& w = t.results1();
            (w.*command).click();
            return Shown{&w, [&w] { return w.hiduke.text(); }};
        };
    };
    auto card = [](forms::MenuItem zelbrin::Form3::*command) {
        return [command](FileListKeys& t) {
            zelbrin::Form3& w = t.card();
            (w.*command).click();
            return Shown{&w, [&w] { return w.hiduke.text(); }};
        };
    };
    const auto boardLoad = board(&vornak::Form2::mnuload);
    const auto boardDelete = board(&vornak::Form2::mnudel);
    const auto resultsLoad = results(&zelbrin::Form1::mnuload);
    const auto resultsDelete = results(&zelbrin::Form1::mnudel);
    const auto cardLoad = card(&zelbrin::Form3::mnuload);
    const Qt::KeyboardModifiers none;
    const ListKeys cases[] = {
        {"board: Down only moves",
         boardLoad,
         {{Qt::Key_Down, none}},
         "",
         true,
         "",
         "File1",
         kAllFiles},
        {"board: Down and Enter load the second name",
         boardLoad,
         {{Qt::Key_Down, none}, {Qt::Key_Return, none}},
         "Beta",
         false,
         "",
         "Label1(0)",
         kAllFiles},
        {"board: Escape hides the list",
         boardLoad,
         {{Qt::Key_Down, none}, {Qt::Key_Escape, none}},
         "",
         false,
         "",
         "Label1(0)",
         kAllFiles},
        {"board: Space picks for 削除, which Tab reaches",
         boardDelete,
         {{Qt::Key_Down, none}, {Qt::Key_Space, none}, {Qt::Key_Tab, none}, {Qt::Key_Space, none}},
         "",
         false,
         "",
         "Label1(0)",
         without("%Beta.txt")},
        {"results: Down and Space load the second name",
         resultsLoad,
         {{Qt::Key_Down, none}, {Qt::Key_Space, none}},
         "two",
         false,
         "",
         "hiduke",
         kAllFiles},
        {"results: Escape is キャンセル",
         resultsLoad,
         {{Qt::Key_Escape, none}},
         "",
         false,
         "",
         "hiduke",
         kAllFiles},
        {"results: Escape leaves 削除 as キャンセル does",
         resultsDelete,
         {{Qt::Key_Escape, none}},
         "",
         false,
         "Command2",
         "hiduke",
         kAllFiles},
        {"card: Enter loads the first name",
         cardLoad,
         {{Qt::Key_Enter, none}},
         "one",
         false,
         "",
         "hiduke",
         kAllFiles},
        {"card: Up from the first name only moves",
         cardLoad,
         {{Qt::Key_Up, none}},
         "",
         true,
         "Command1",
         "File1",
         kAllFiles},
    };
    for (const ListKeys& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("%Alpha.txt", "\"0\"\r\n");
        writeBytes("%Beta.txt", "\"0\"\r\n");
        writeBytes("#1.txt", "\"one\"\r\n");
        writeBytes("#2.txt", "\"two\"\r\n");
        writeBytes("$1.txt", "\"one\"\r\n");
        writeBytes("$2.txt", "\"two\"\r\n");
        const Shown shown = c.open(*this);
        ASSERT_EQ(focusName(*shown.window), "File1") << "the list takes the focus";
        for (const auto& [k, m] : c.keys)
            key(k, m);
        EXPECT_EQ(shown.loaded(), c.loaded);
        EXPECT_EQ(shown.window->find("File1")->visible(), c.listShown);
        EXPECT_EQ(shownButtons(*shown.window), c.buttons);
        EXPECT_EQ(focusName(*shown.window), c.focus);
        EXPECT_EQ(listing(), c.files);
        closeAll();
        for (const std::string& name : listing())
            std::filesystem::remove(utf8Path(name));
    }
}

}  // namespace
