/*
 * Drives the board's save, load and delete commands against real files, with queued answers taking
 * the place of a person at the message boxes. A full bracket file is one line ended by CRLF that
 * holds quoted items: 62 marks as one string, 33 slot captions, then the title. Marks become pairs
 * of red lines on loading and are rebuilt from red lines on saving. A test opens a board, queues
 * its answers before the click that raises the boxes, then compares boxes, beeps, folder listing,
 * captions and line colours. Files are written before open() where delete mode must list them at
 * once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/vornak/board/board_fixture.h"

namespace vornak {

using forms::Answer;
using forms::Buttons;

namespace {

// The file name is the title with "%" before it and ".txt" after it, so the title "Spring Cup"
// gives this name.
const std::string kSpringCup = "%Spring Cup.txt";

// Read in binary so that the CRLF and the bytes of Japanese text come through unchanged on every
// platform. A missing fixture is a non-fatal failure that names the file, and the test goes on
// with an empty string.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(BOARD_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Adds red to the given lines and leaves the others as they are, so a second call on the same
// board adds to the first.
void paintRed(Form2& board, const std::set<int>& lines) {
    for (int n : lines)
        board.Line(n).setColour(kRed);
}

// Zero times gives an empty string. The separators must be part of `text`, as in the 32 empty slot
// items of "%Named.txt".
std::string repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// Pads the expected names with empty strings up to 33 entries, indexes 0 to 32, the last being the
// champion's label. Comparing the padded list with captions() also proves that the slots not named
// are blank, so leftovers of an earlier board are caught.
std::vector<std::string> slotsHolding(std::vector<std::string> first) {
    first.resize(33);
    return first;
}

// The two controls and the flag that together tell the board's file mode. Held as one value, they
// are compared at once, so a list that is hidden while dflg still says delete mode does not pass
// for kHidden.
struct PanelState {
    bool list, button;
    int dflg;
    bool operator==(const PanelState&) const = default;
};

PanelState panels(Form2& board) {
    return {board.File1.visible(), board.Command1.visible(), board.dflg};
}

// Lets a failed EXPECT_EQ print the three values by name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const PanelState& s) {
    return out << "{list " << s.list << ", button " << s.button << ", dflg " << s.dflg << "}";
}

// The list is shown in both modes. The button and a dflg of -1 are what tell delete mode from load
// mode.
const PanelState kHidden{false, false, 0};
const PanelState kLoadList{true, false, 0};
const PanelState kDeleteList{true, true, -1};

}  // namespace

class BracketFiles : public BoardTest {
  protected:
    // Wants exactly one box since the test began or since person.boxes was last cleared. The size
    // is asserted first because boxes[0] must exist; a failure there leaves this helper, not the
    // test that called it.
    void expectOnlyBox(const std::string& text, Buttons buttons, const std::string& caption) {
        ASSERT_EQ(person.boxes.size(), 1u);
        EXPECT_EQ(person.boxes[0].text, text);
        EXPECT_EQ(person.boxes[0].buttons, buttons);
        EXPECT_EQ(person.boxes[0].caption, caption);
    }
};

// The red lines come in pairs, one pair per mark: 1 and 3 are mark 1, 8 and 5 are mark 4. The
// whole file is compared byte for byte, so a change of quoting, encoding or line end fails here
// even if the board could still read its own output.
TEST_F(BracketFiles, SavingTheSpringCupBoardWritesTheGoldenBytes) {
    Form2& board = open({"Aoki", "Baba", "Chiba", "Doi"}, "Spring Cup");
    paintRed(board, {1, 3, 8, 5, 33, 35});
    person.queueAnswer(Answer::Ok);

    board.mnusave.click();

    expectOnlyBox("Spring Cupを記録しますか？", Buttons::OkCancel, "ファイルの記録");
    EXPECT_EQ(listing(), std::vector<std::string>{kSpringCup});
    EXPECT_EQ(readBytes(kSpringCup), fixture(kSpringCup));
    EXPECT_EQ(person.beeps, 1);
    EXPECT_EQ(person.announced, std::vector<std::string>{kSpringCup + " に記録しました"});
}

// The old board has more names than the file, a champion and other red lines, so whatever loading
// forgets to reset shows up in the comparisons.
TEST_F(BracketFiles, LoadingTheGoldenFileReplacesTheWholeBoard) {
    writeBytes(kSpringCup, fixture(kSpringCup));
    Form2& board = open({"Old1", "Old2", "Old3", "Old4", "Old5"}, "Old title");
    board.Label1(32).setCaption("Old champion");
    paintRed(board, {2, 4, 34, 36, 61, 123});

    board.mnuload.click();
    ASSERT_EQ(board.File1.names(), std::vector<std::string>{kSpringCup});
    board.File1.clickName(0);

    EXPECT_EQ(redLines(), (std::set<int>{1, 3, 8, 5, 33, 35}));
    // Loading paints the lines that are not red in kBlack, which differs from the
    // kSystemWindowText of a line on a board not yet loaded.
    for (int n = 1; n <= 123; ++n) {
        if (board.Line(n).colour() != kRed) {
            EXPECT_EQ(board.Line(n).colour(), kBlack) << n;
        }
    }
    EXPECT_EQ(captions(), slotsHolding({"Aoki", "Baba", "Chiba", "Doi"}));
    EXPECT_EQ(board.title.caption(), "Spring Cup");
    EXPECT_EQ(board.caption(), "Spring Cup");
    EXPECT_EQ(panels(board), kHidden);
    EXPECT_TRUE(person.boxes.empty());
}

// Each side is saved under its mark number and restores its two lines.
TEST_F(BracketFiles, MarksOfLaterRoundsAndTheChampionRoundTrip) {
    struct Case {
        int mark, stub, second;
    };
    const Case cases[] = {{34, 34, 36}, {61, 61, 123}, {62, 122, 123}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        Form2& saved = open({"Aoki", "Baba"}, "Final");
        saved.Label1(32).setCaption("Aoki");
        paintRed(saved, {c.stub, c.second});
        person.queueAnswer(Answer::Ok);
        saved.mnusave.click();

        // Marks count from 1 and the string from 0, so mark 34 is the character at index 33.
        std::string markText(62, '0');
        markText[static_cast<std::size_t>(c.mark - 1)] = '1';
        const std::string bytes = readBytes("%Final.txt");
        // The start covers the marks, slots 0 and 1 and the empty slot 2. The end covers the empty
        // slot 31, the champion in slot 32, the title and the CRLF.
        EXPECT_TRUE(bytes.starts_with("\"" + markText + "\",\"Aoki\",\"Baba\",\"\"")) << bytes;
        EXPECT_TRUE(bytes.ends_with(",\"\",\"Aoki\",\"Final\"\r\n")) << bytes;

        Form2& loaded = open({}, "");
        loaded.mnuload.click();
        // The three cases save under the same title and so replace one file, which keeps it at
        // index 0 of the list.
        loaded.File1.clickName(0);
        EXPECT_EQ(redLines(), (std::set<int>{c.stub, c.second}));
        EXPECT_EQ(loaded.Label1(32).caption(), "Aoki");
    }
}

// Cancel is checked by its effects: no file at all, and no beep, since the beep belongs to a
// finished save.
TEST_F(BracketFiles, CancelWritesNothingAndGivesNoBeep) {
    Form2& board = open({"Aoki"}, "Spring Cup");
    person.queueAnswer(Answer::Cancel);
    board.mnusave.click();
    expectOnlyBox("Spring Cupを記録しますか？", Buttons::OkCancel, "ファイルの記録");
    EXPECT_TRUE(listing().empty());
    EXPECT_EQ(person.beeps, 0);
}

TEST_F(BracketFiles, BlankTitlesAreRefusedButSpacesAroundTextAreKept) {
    // The ideographic space U+3000 counts as blank just like the ASCII space, alone or mixed with
    // it. The refusal comes instead of the save question, which is why a single box is expected.
    for (const std::string title : {"", " ", "\u3000", " \u3000 "}) {
        SCOPED_TRACE("[" + title + "]");
        person.boxes.clear();
        Form2& board = open({"Aoki"}, title);
        person.queueAnswer(Answer::Ok);
        board.mnusave.click();
        expectOnlyBox("タイトルが入力されていません", Buttons::Ok, "Vornak");
        EXPECT_TRUE(listing().empty());
        EXPECT_EQ(person.beeps, 0);
    }

    // The blank check must not trim what is saved: the leading U+3000 and the trailing space both
    // stay in the file name.
    Form2& board = open({"Aoki"}, "\u3000Cup ");
    person.queueAnswer(Answer::Ok);
    board.mnusave.click();
    EXPECT_EQ(listing(), std::vector<std::string>{"%\u3000Cup .txt"});
    EXPECT_EQ(person.beeps, 1);
}

// Mend: a title that cannot be a plain file name here writes nothing and says so. 80
// characters of three bytes make a name too long for its temporary file.
TEST_F(BracketFiles, TitleThatCannotNameAFileIsReportedAndWritesNothing) {
    // Windows names this folder "%".
    std::filesystem::create_directory("%..");
    // Taken after the folder is made, so the later comparison holds whatever name the system gave
    // it. The title "../x" makes the path "%../x.txt", which would land inside this very folder if
    // it were written; hence the check that the folder stays empty.
    const std::vector<std::string> folder = listing();
    std::string eighty;
    for (int i = 0; i < 80; ++i)
        eighty += "選";
    // The two reasons a title is turned down. The last case below is both too long and has a
    // slash, and there the bad character is the one reported.
    const std::string unsafe = "はファイル名に使えない文字を含んでいます。";
    const std::string tooLong = "はファイル名として長すぎます。";
    for (const auto& [title, why] : {std::pair{std::string("../x"), unsafe},
                                     {"a/b", unsafe},
                                     {"C:cup", unsafe},
                                     {"a?b", unsafe},
                                     {"tab\there", unsafe},
                                     {eighty, tooLong},
                                     {eighty + "/x", unsafe}}) {
        SCOPED_TRACE(title);
        person.boxes.clear();
        Form2& board = open({"Aoki"}, title);
        person.queueAnswer(Answer::Ok);
        board.mnusave.click();
        expectOnlyBox("%" + title + ".txt" + why, Buttons::Ok, "Vornak");
        EXPECT_EQ(listing(), folder);
        EXPECT_TRUE(std::filesystem::is_empty("%.."));
        EXPECT_EQ(person.beeps, 0);
    }
}

// Mend: a failed write is reported, gives no beep and keeps the old file whole.
TEST_F(BracketFiles, FailedWriteIsReportedAndKeepsTheOldFile) {
    writeBytes(kSpringCup, "old bytes\r\n");
    // Takes away every write permission, so the save gets past its question and fails only when it
    // comes to replace the file.
    std::filesystem::permissions(kSpringCup, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read |
                                                 std::filesystem::perms::others_read);
    Form2& board = open({"Aoki"}, "Spring Cup");
    // One answer for the save question and one for the message that the write failed.
    person.queueAnswer(Answer::Ok);
    person.queueAnswer(Answer::Ok);
    board.mnusave.click();

    ASSERT_EQ(person.boxes.size(), 2u);
    EXPECT_EQ(person.boxes[1].text, "%Spring Cup.txtを書き込めませんでした。");
    EXPECT_EQ(person.boxes[1].buttons, Buttons::Ok);
    EXPECT_EQ(person.boxes[1].caption, "Vornak");
    EXPECT_EQ(person.beeps, 0);
    EXPECT_EQ(readBytes(kSpringCup), "old bytes\r\n");
    // The old file is alone in the folder, so the failed save left no temporary file behind.
    EXPECT_EQ(listing(), std::vector<std::string>{kSpringCup});
}

// The comma inside the first name must not split the item when the file is read back; the quotes
// hold it together. One answer is queued for each save, and the second save leaves the new name
// and marks in the same file.
TEST_F(BracketFiles, SecondSaveUnderTheSameTitleReplacesTheFirst) {
    Form2& board = open({"青木, 太郎", "馬場"}, "春の大会");
    person.queueAnswer(Answer::Ok);
    board.mnusave.click();
    board.Label1(1).setCaption("千葉");
    paintRed(board, {2, 4});
    person.queueAnswer(Answer::Ok);
    board.mnusave.click();
    EXPECT_EQ(listing(), std::vector<std::string>{"%春の大会.txt"});
    EXPECT_EQ(person.beeps, 2);

    Form2& loaded = open({}, "");
    loaded.mnuload.click();
    loaded.File1.clickName(0);
    EXPECT_EQ(captions(), slotsHolding({"青木, 太郎", "千葉"}));
    EXPECT_EQ(redLines(), (std::set<int>{2, 4}));
    EXPECT_EQ(loaded.caption(), "春の大会");
}

// A short file loads what it holds; without a title item the file name gives the title.
// Marks are not checked against each other.
TEST_F(BracketFiles, ShortFilesFillWhatTheyHold) {
    struct Case {
        std::string name, bytes;
        std::set<int> red;
        std::vector<std::string> slots;
        std::string title;
    };
    const Case cases[] = {
        {"%Short.txt", "\"1\",\"A\",\"B\"\r\n", {1, 3}, {"A", "B"}, "Short"},
        {"%Empty.txt", "", {}, {}, "Empty"},
        {"%Named.txt",
         "\"0001\",\"A\"," + repeat("\"\",", 32) + "\"Cup\"\r\n",
         {8, 5},
         {"A"},
         "Cup"},
        {"%Both.txt",
         "\"11" + std::string(59, '0') + "1\",\"A\"\r\n",
         {1, 3, 2, 4, 122, 123},
         {"A"},
         "Both"},
        // あ is one character: the "1" after it is mark 2.
        {"%Wide.txt",
         "\"\x82\xa0"
         "1\"\r\n",
         {2, 4},
         {},
         "Wide"},
    };
    // The board starts with three names and two red lines, so a short file must also clear what it
    // does not mention. "%Empty.txt" shows this at its extreme: no marks, no names, and the title
    // taken from the file name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(c.name, c.bytes);
        Form2& board = open({"X", "Y", "Z"}, "Old");
        paintRed(board, {61, 123});
        board.mnuload.click();
        const auto& names = board.File1.names();
        // Files of earlier cases stay in the folder, so the index of this one is looked up by name
        // and not assumed to be 0.
        const auto at = std::find(names.begin(), names.end(), c.name);
        ASSERT_NE(at, names.end());
        board.File1.clickName(static_cast<int>(at - names.begin()));
        EXPECT_EQ(redLines(), c.red);
        EXPECT_EQ(captions(), slotsHolding(c.slots));
        EXPECT_EQ(board.caption(), c.title);
        EXPECT_TRUE(person.boxes.empty());
    }
}

// Mend: a picked file that cannot be opened leaves the board as it was.
TEST_F(BracketFiles, PickedFileThatCannotBeOpenedLeavesTheBoard) {
    writeBytes("%Gone.txt", fixture(kSpringCup));
    Form2& board = open({"Aoki", "Baba"}, "Mine");
    paintRed(board, {2, 4});
    board.mnuload.click();
    // Removed after the list was read, so the name can still be picked but the file is gone when
    // it is opened.
    std::filesystem::remove("%Gone.txt");
    person.queueAnswer(Answer::Ok);

    board.File1.clickName(0);

    expectOnlyBox("%Gone.txtを読み込めませんでした。", Buttons::Ok, "Vornak");
    EXPECT_EQ(redLines(), (std::set<int>{2, 4}));
    // Still the colour of a line never loaded. A load that had begun painting before it found the
    // file missing would have left kBlack here.
    EXPECT_EQ(board.Line(1).colour(), kSystemWindowText);
    EXPECT_EQ(captions(), slotsHolding({"Aoki", "Baba"}));
    EXPECT_EQ(board.caption(), "Mine");
    // The list was read again after the failure, so the missing name is no longer offered.
    EXPECT_TRUE(board.File1.names().empty());
    EXPECT_EQ(panels(board), kHidden);
}

// Walks through the modes in an order that leaves delete mode both ways, by the background and by
// "読込". Text1 is shown first so that its being hidden at the end is an effect of the clicks.
TEST_F(BracketFiles, ListStatesAndWhatEndsDeleteMode) {
    writeBytes(kSpringCup, fixture(kSpringCup));
    Form2& board = open({"Aoki"}, "Mine");
    board.Text1.show();
    EXPECT_EQ(panels(board), kHidden);

    struct Step {
        const char* what;
        forms::MenuItem Form2::*source;
        PanelState after;
    };
    // A null source is the click on the board's background.
    const Step steps[] = {
        {"読込", &Form2::mnuload, kLoadList}, {"削除", &Form2::mnudel, kDeleteList},
        {"background", nullptr, kHidden},     {"削除", &Form2::mnudel, kDeleteList},
        {"読込", &Form2::mnuload, kLoadList},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.source)
            (board.*s.source).click();
        else
            board.click();
        // "読込" right after "削除" must also hide the button and set dflg to 0, not just keep the
        // list open.
        EXPECT_EQ(panels(board), s.after);
    }
    EXPECT_FALSE(board.Text1.visible());

    // Delete mode ended with "読込", so a pick loads.
    board.File1.clickName(0);
    EXPECT_EQ(board.caption(), "Spring Cup");
}

// Three rounds of delete mode: cancelled, confirmed, and confirmed with nothing picked. The boxes
// are not cleared between them, so their count runs 1, 2, 3.
TEST_F(BracketFiles, DeleteAsksThenDeletesThePickedFileAndEndsDeleteMode) {
    writeBytes("%A.txt", fixture(kSpringCup));
    writeBytes("%B.txt", fixture(kSpringCup));
    Form2& board = open({"Aoki", "Baba"}, "Mine");
    paintRed(board, {2, 4});

    // Picking in delete mode picks the name only.
    board.mnudel.click();
    board.File1.clickName(0);
    EXPECT_EQ(board.File1.fileName(), "%A.txt");
    EXPECT_EQ(redLines(), (std::set<int>{2, 4}));
    EXPECT_EQ(captions(), slotsHolding({"Aoki", "Baba"}));
    EXPECT_EQ(board.caption(), "Mine");
    EXPECT_EQ(panels(board), kDeleteList);

    // Cancel ends delete mode too, so the next round has to click "削除" and pick the name again.
    person.queueAnswer(Answer::Cancel);
    board.Command1.click();
    expectOnlyBox("%A.txtを削除しますか？", Buttons::OkCancel, "ファイルの削除");
    EXPECT_TRUE(exists("%A.txt"));
    EXPECT_EQ(panels(board), kHidden);

    board.mnudel.click();
    board.File1.clickName(0);
    person.queueAnswer(Answer::Ok);
    board.Command1.click();
    EXPECT_EQ(listing(), std::vector<std::string>{"%B.txt"});
    // The list on the board is compared as well as the folder, since a deleted name must not stay
    // on offer.
    EXPECT_EQ(board.File1.names(), std::vector<std::string>{"%B.txt"});
    EXPECT_EQ(panels(board), kHidden);
    EXPECT_EQ(person.boxes.size(), 2u);

    // Nothing picked: the question has no name, and OK deletes nothing.
    board.mnudel.click();
    person.queueAnswer(Answer::Ok);
    board.Command1.click();
    ASSERT_EQ(person.boxes.size(), 3u);
    EXPECT_EQ(person.boxes[2].text, "を削除しますか？");
    EXPECT_EQ(listing(), std::vector<std::string>{"%B.txt"});
    EXPECT_EQ(panels(board), kHidden);
}

// The file vanishes between the pick and the button, so the deletion fails after the person has
// agreed to it. The second answer is for the failure message, and delete mode ends just as after a
// success.
TEST_F(BracketFiles, FailedDeleteIsReportedAndEndsDeleteMode) {
    writeBytes("%A.txt", fixture(kSpringCup));
    Form2& board = open({"Aoki"}, "Mine");
    board.mnudel.click();
    board.File1.clickName(0);
    std::filesystem::remove("%A.txt");
    person.queueAnswer(Answer::Ok);
    person.queueAnswer(Answer::Ok);

    board.Command1.click();

    ASSERT_EQ(person.boxes.size(), 2u);
    EXPECT_EQ(person.boxes[1].text, "%A.txtを削除できませんでした。");
    EXPECT_EQ(person.boxes[1].buttons, Buttons::Ok);
    EXPECT_EQ(person.boxes[1].caption, "Vornak");
    EXPECT_EQ(panels(board), kHidden);
}

// The folder is empty when the board opens. Saving adds a file without refreshing the list, "削除"
// shows the list as it was last read, and "読込" reads the folder again and finds "%New.txt".
TEST_F(BracketFiles, DeleteListIsNotReadAgainButLoadListIs) {
    Form2& board = open({"Aoki"}, "New");
    person.queueAnswer(Answer::Ok);
    board.mnusave.click();

    board.mnudel.click();
    EXPECT_TRUE(board.File1.names().empty());
    board.mnuload.click();
    EXPECT_EQ(board.File1.names(), std::vector<std::string>{"%New.txt"});
}

}  // namespace vornak
