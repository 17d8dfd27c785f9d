// Every file kind of Vornak through the bad-input table: one row of kKinds for each.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/bad_input_table.h"
#include "tests/vornak/opened_board.h"
#include "vornak/board/bracket_file_format.h"
#include "vornak/entry/entrant_files.h"
#include "vornak/entry/form1.h"

using namespace bad_input;

namespace {

// The file is put in place before the window is built and shown, because the checks follow
// straight after show(). With `names` the result holds List1's items, one text per entrant;
// without it, the single text of Text2. The checks on List2, List3 and Label2 apply whatever bytes
// were put: three names must give three equal lists and the caption "3".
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

// Flattens the board into one comparable list: a string with '1' or '0' for each mark, the slot
// captions from 0 up to the champion, then the title. springCupItems() has to keep to this layout.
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
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the list is opened.
    std::ofstream(utf8Path(kBracketFile), std::ios::binary) << "\"\"\r\n";
    board.mnuload.click();
    const Texts& names = board.File1.names();
    const auto at = std::find(names.begin(), names.end(), kBracketFile);
    EXPECT_NE(at, names.end());
    put();
    // Without the click the result is the board as it stood, which the BracketFile row uses as its
    // look after a failed load.
    if (click && at != names.end())
        board.File1.clickName(static_cast<int>(at - names.begin()));
    return {boardItems(board), boxTexts(desktop)};
}

// Reads the bytes untranslated; a fixture that cannot be opened gives an empty string.
std::string fixture(const std::string& name) {
    std::ifstream in(utf8Path(std::string(BOARD_FIXTURES) + "/" + name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Texts springCupItems() {
    Texts items{"10010000000000000000000000000000100000000000000000000000000000", "Aoki", "Baba",
                "Chiba", "Doi"};
    // One marks string and 33 captions: five items are there already, so 29 empty captions are
    // added after Doi.
    items.resize(1 + 33);
    items.push_back("Spring Cup");
    return items;
}

// 登録 of a name, `saves` times, on the entry window opened on what is in place.
void registerNames(ScriptedDesktop& desktop, const Put& put, int saves) {
    put();
    vornak::Form1 form(desktop);
    form.show();
    for (int i = 0; i < saves; ++i) {
        // Another name each round: three saves type New 0, New 1 and New 2.
        form.Text1.setText("New " + std::to_string(i));
        form.Command1.click();
    }
}

// 記録 of a board titled after the bracket file, over what is in place.
void saveBracket(ScriptedDesktop& desktop, const Put& put, int saves) {
    put();
    OpenedBoard opened(desktop, {"Mine", "Yours"}, "Spring Cup");
    for (int i = 0; i < saves; ++i)
        opened.board.mnusave.click();
}

// Has to stay below kBracketFile, which it copies and passes to fixture() while globals are
// initialised in order of definition.
const FileKind kKinds[] = {
    {"EntrantFile",
     "vornak.txt",
     vornak::kEntrantFileCap,
     "\"\x8e\x52\x93\x63\x91\xbe\x98\x59\"\r\n\"Lee, Ann\"\r\n\"\xb6\xc0\xb6\xc5\"\r\n",
     {"山田太郎", "Lee, Ann", "ｶﾀｶﾅ"},
     [](ScriptedDesktop& d, const Put& put) { return openEntryWindow(d, put, true); },
     [] { return Shown{}; },
     {},
     vornak::kMostEntrantItems,
     registerNames},
    {"CompetitionFile",
     "topt.txt",
     vornak::kCompetitionFileCap,
     "\"\x91\xe5\x89\xef\x96\xbc\"\r\n",
     {"大会名"},
     [](ScriptedDesktop& d, const Put& put) { return openEntryWindow(d, put, false); },
     [] {
         // One empty text, not an empty list, because openEntryWindow() wraps Text2's text in a
         // list of one.
         return Shown{{""}, {}};
     },
     {},
     0,
     registerNames},
    {"BracketFile",
     kBracketFile,
     vornak::kBracketFileCap,
     fixture(kBracketFile),
     springCupItems(),
     [](ScriptedDesktop& d, const Put& put) { return pickBracketFile(d, put); },
     [] {
         ScriptedDesktop d;
         // The expected board is taken from a real one that was never clicked, on a desktop of its
         // own; the message for the failed load is then added by hand.
         Shown before = pickBracketFile(
             d, [] {}, false);
         before.boxes = {kBracketFile + "を読み込めませんでした。"};
         return before;
     },
     {},
     0,
     saveBracket},
};

INSTANTIATE_TEST_SUITE_P(, BadInput, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
