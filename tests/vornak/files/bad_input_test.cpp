// Every file kind of Vornak, fed through its window as the program reads it: the golden
// file, malformed versions of it, and things in its place that cannot be opened. Each ends
// with the window's failure rule, never a crash or a hang. A kind is one row of kKinds.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/bad_files.h"
#include "tests/support/child_process.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"
#include "tests/vornak/opened_board.h"
#include "vornak/entry/form1.h"

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

namespace {

// What a window shows of a file, one text per item, and the boxes it showed.
struct Shown {
    Texts items;
    Texts boxes;
    bool operator==(const Shown&) const = default;
};

// Lays the file in place at the moment the program would find it.
using Put = std::function<void()>;

struct FileKind {
    const char* name;
    std::string file;
    std::string golden;
    Texts goldenItems;
    // Opens the window on the file as the program does.
    std::function<Shown(ScriptedDesktop&, const Put&)> load;
    // What the window shows when the file cannot be opened.
    std::function<Shown()> unopenable;
};

void PrintTo(const FileKind& kind, std::ostream* out) {
    *out << kind.name;
}

// Short: a shown item may be 10 MB long.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.items.size() << " items";
    for (std::size_t i = 0; i < std::min<std::size_t>(shown.items.size(), 3); ++i)
        *out << (i ? ", " : ": ") << shown.items[i].substr(0, 40);
    for (const std::string& box : shown.boxes)
        *out << "; box " << box;
}

Texts boxTexts(const ScriptedDesktop& desktop) {
    Texts texts;
    for (const auto& box : desktop.boxes)
        texts.push_back(box.text);
    return texts;
}

Shown openEntryWindow(ScriptedDesktop& desktop, const Put& put, bool names) {
    put();
    vornak::Form1 form(desktop);
    form.show();
    EXPECT_TRUE(form.List2.items() == form.List1.items());
    EXPECT_TRUE(form.List3.items() == form.List1.items());
    EXPECT_EQ(form.Label2.caption(), std::to_string(form.List1.count()));
    return {names ? form.List1.items() : Texts{form.Text2.text()}, boxTexts(desktop)};
}

const std::string kBracketFile = "%Spring Cup.txt";

Texts boardItems(vornak::Form2& board) {
    std::string marks;
    for (int k = 1; k <= vornak::bracket::kMarks; ++k)
        marks += board.marked(vornak::bracket::markLines(k).stub) ? '1' : '0';
    Texts items{marks};
    for (int i = 0; i <= vornak::bracket::kChampionSlot; ++i)
        items.push_back(board.Label1(i).caption());
    items.push_back(board.title.caption());
    return items;
}

// A board with a slot advanced, its load list open on the bracket file, which is then put
// in place (swapped, for what a list would not show) and clicked.
Shown pickBracketFile(ScriptedDesktop& desktop, const Put& put, bool click = true) {
    OpenedBoard opened(desktop, {"Mine", "Yours"}, "Before");
    vornak::Form2& board = opened.board;
    board.AdvanceSlot(1);
    std::ofstream(kBracketFile) << "\"\"\r\n";
    board.mnuload.click();
    const Texts& names = board.File1.names();
    const auto at = std::find(names.begin(), names.end(), kBracketFile);
    EXPECT_NE(at, names.end());
    put();
    if (click && at != names.end())
        board.File1.clickName(static_cast<int>(at - names.begin()));
    return {boardItems(board), boxTexts(desktop)};
}

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(BOARD_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Texts springCupItems() {
    Texts items{"10010000000000000000000000000000100000000000000000000000000000", "Aoki", "Baba",
                "Chiba", "Doi"};
    items.resize(1 + 33);
    items.push_back("Spring Cup");
    return items;
}

const FileKind kKinds[] = {
    {"EntrantFile",
     "vornak.txt",
     "\"\x8e\x52\x93\x63\x91\xbe\x98\x59\"\r\n\"Lee, Ann\"\r\n\"\xb6\xc0\xb6\xc5\"\r\n",
     {"山田太郎", "Lee, Ann", "ｶﾀｶﾅ"},
     [](ScriptedDesktop& d, const Put& put) { return openEntryWindow(d, put, true); },
     [] { return Shown{}; }},
    {"CompetitionFile",
     "topt.txt",
     "\"\x91\xe5\x89\xef\x96\xbc\"\r\n",
     {"大会名"},
     [](ScriptedDesktop& d, const Put& put) { return openEntryWindow(d, put, false); },
     [] {
         return Shown{{""}, {}};
     }},
    {"BracketFile", kBracketFile, fixture(kBracketFile), springCupItems(),
     [](ScriptedDesktop& d, const Put& put) { return pickBracketFile(d, put); },
     [] {
         ScriptedDesktop d;
         Shown before = pickBracketFile(
             d, [] {}, false);
         before.boxes = {kBracketFile + "を読み込めませんでした。"};
         return before;
     }},
};

class BadInput : public InTempDir, public ::testing::WithParamInterface<FileKind> {
  protected:
    Shown loadBytes(const std::string& bytes, int answers = 0) {
        ScriptedDesktop desktop;
        for (int i = 0; i < answers; ++i)
            desktop.queueAnswer(forms::Answer::Ok);
        const FileKind& kind = GetParam();
        Shown shown = kind.load(desktop, [&] {
            std::ofstream(kind.file, std::ios::binary | std::ios::trunc) << bytes;
        });
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        return shown;
    }
};

// Items shown are the golden file's, or empty, except one at most: the item the cut went
// through.
bool fitsTheGolden(const Texts& shown, const Texts& golden) {
    if (shown.size() > golden.size())
        return false;
    int other = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        other += !shown[i].empty() && shown[i] != golden[i];
    return other <= 1;
}

TEST_P(BadInput, GoldenFileLoadsWhateverTheLineEnds) {
    const FileKind& kind = GetParam();
    EXPECT_EQ(loadBytes(kind.golden), (Shown{kind.goldenItems, {}}));
    for (const BadFile& f : otherLineEnds(kind.golden))
        EXPECT_EQ(loadBytes(f.bytes), (Shown{kind.goldenItems, {}})) << f.name;
}

TEST_P(BadInput, MalformedFilesLoadWhatTheyHoldAndReportNothing) {
    const FileKind& kind = GetParam();
    const std::vector<BadFile> files = malformedVersions(kind.golden);
    int failures = 0;
    for (const BadFile& f : files) {
        const Shown shown = loadBytes(f.bytes);
        const bool ok =
            shown.boxes.empty() && (!f.cut || fitsTheGolden(shown.items, kind.goldenItems));
        if (!ok) {
            ADD_FAILURE() << kind.file << ", " << f.name << ": " << shown.items.size() << " items, "
                          << shown.boxes.size() << " boxes";
            if (++failures == 5)
                break;
        }
        if (f.name == "a 10 MB last item") {
            const bool loaded =
                std::any_of(shown.items.begin(), shown.items.end(),
                            [](const std::string& s) { return s.size() == 10'000'000; });
            EXPECT_TRUE(loaded) << "the 10 MB item did not load";
        }
    }
    std::cout << kind.file << ": " << files.size() << " malformed files\n";
}

TEST_P(BadInput, WhatIsNotAFileCountsAsUnopenableAndChangesNothing) {
    const FileKind& kind = GetParam();
    ASSERT_EQ(::chmod(".", 0777), 0);  // for the unprivileged user of the child
    const auto feedEach = [&] {
        const bool unprivileged = runAsUnprivilegedUser();
        const Shown expected = kind.unopenable();
        for (NotAFile notAFile : kNotAFile) {
            if (notAFile == NotAFile::Unreadable && !unprivileged) {
                std::cout << "not checked: " << describe(notAFile)
                          << " (root reads it, and no other user can be had)\n";
                continue;
            }
            ScriptedDesktop desktop;
            for (std::size_t i = 0; i < expected.boxes.size(); ++i)
                desktop.queueAnswer(forms::Answer::Ok);
            const Shown shown = kind.load(desktop, [&] { putInPlace(notAFile, kind.file); });
            EXPECT_EQ(shown, expected) << describe(notAFile);
            for (const auto& e : fs::directory_iterator("."))
                fs::remove_all(e.path());
        }
    };
    EXPECT_TRUE(finishesInChild(30, feedEach));
    ::chmod(".", 0700);
}

INSTANTIATE_TEST_SUITE_P(, BadInput, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
