// Vornak after an abnormal end: the board and the drawn order come back, normal use asks
// nothing, and what a normal end does to the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/bad_files.h"
#include "tests/support/leftover_file.h"
#include "tests/vornak/recovery/vornak_run.h"
#include "vornak/board/form2.h"
#include "vornak/recovery/board_state.h"
#include "vornak/recovery/entry_state.h"

namespace vornak {
namespace {

using Names = std::vector<std::string>;

// A whole question is this text, then what is held, then kWhen.
const std::string kQuestion = "前回、記録されていない内容があります。復元しますか？\n";
const std::string kWhen = "（2026/12/20 18:05）";

// Counts from 1, so slot 0 of an undrawn table holds 選手1.
Names numbered(int n) {
    Names names;
    for (int i = 1; i <= n; ++i)
        names.push_back("選手" + std::to_string(i));
    return names;
}

// A draw that gives an order other than the file's.
void drawAfresh(Form1& f) {
    // Repeats the draw until the order differs from List1. It needs at least two different names
    // in the list: with one name, or none, the loop would not end.
    do
        f.DrawOrder();
    while (f.List3.items() == f.List1.items());
}

// Collects the numbers of the red lines, so that a failed comparison names the lines that differ.
// Lines count from 1.
std::set<int> redLines(Form2& board) {
    std::set<int> red;
    for (int n = 1; n <= 123; ++n)
        if (board.Line(n).colour() == kRed)
            red.insert(n);
    return red;
}

// Ten matches won, the champion among them, a slot renamed, the title changed: a board hours
// into an evening.
void playTenMatches(Form2& board, ScriptedDesktop& desktop) {
    // Five clicks on slot 0 take its player through five rounds, enough for 32 slots since 2^5 =
    // 32, to the champion's slot 32. In a table made without a draw that player is 選手1, the
    // champion BoardComesBack expects.
    for (int slot : {0, 0, 0, 0, 0, 16, 19, 24, 27, 30})
        board.Label1_MouseDown(slot, forms::kLeftButton, 0, 0, 0);
    // The order matters: rename mode first, then the box at a slot, then the text, and Enter last
    // to confirm it.
    board.StartRename();
    board.PlaceRenameBox(5);
    board.Text1.setText("代理 選手");
    board.ConfirmRename(forms::kEnterKey);
    // Queued first, because ChangeTitle() takes its answer from the desktop's queue while it runs.
    desktop.queueInput("春季大会 決勝");
    board.ChangeTitle();
}

// A way to leave the background before the program is killed; `wallpaper` says whether the first
// tick of the restored board should paint one.
struct Look {
    const char* name;
    void (*choose)(Form2&);
    bool wallpaper;
};
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name;
}
const Look kLooks[] = {
    {"Wallpaper", [](Form2&) {}, true},
    {"WallpaperAgain", [](Form2& b) { b.mnuorange.click(), b.mnuwall.click(); }, true},
    {"Orange", [](Form2& b) { b.mnuorange.click(); }, false},
    {"White", [](Form2& b) { b.mnuwhite.click(); }, false},
    {"Random", [](Form2& b) { b.mnurnd.click(); }, false},
};

class BoardComesBack : public VornakRecovery, public ::testing::WithParamInterface<Look> {};

// Plays a board, lets the store write it, kills the program by way of restart() and compares the
// restored board with copies taken before. The wallpaper is checked apart, since only a timer tick
// paints it.
TEST_P(BoardComesBack, AsItWasWhenTheProgramWasKilled) {
    Form1& entry = start(numbered(20)).form;
    entry.MakeTable();
    Form2& before = *entry.board();
    before.Timer1.tick();
    playTenMatches(before, desktop);
    GetParam().choose(before);
    aSecondPasses();
    // Everything needed later is copied here by value: restart() destroys the run, and `entry`
    // refers to a window inside it.
    const Record kept = boardState(before);
    const std::set<int> red = redLines(before);
    const BasicColour back = before.backColour();
    const std::string champion = before.Label1(32).caption();
    // One record, the board's: an entry window without a draw or an unsaved text keeps nothing.
    ASSERT_EQ(records().size(), 1u);

    // The question comes up inside restart(), so its answer has to be queued before the call.
    desktop.queueAnswer(forms::Answer::Ok);
    Form1& again = restart().form;
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, kQuestion + "トーナメント表「春季大会 決勝」" + kWhen);
    EXPECT_EQ(desktop.boxes[0].buttons, forms::Buttons::OkCancel);
    EXPECT_EQ(desktop.boxes[0].caption, "Vornak");

    ASSERT_NE(again.board(), nullptr);
    Form2& board = *again.board();
    EXPECT_TRUE(board.isOpen());
    EXPECT_EQ(boardState(board), kept);
    EXPECT_EQ(redLines(board), red);
    EXPECT_EQ(board.Label1(32).caption(), champion);
    EXPECT_EQ(champion, "選手1");
    EXPECT_EQ(board.Label1(5).caption(), "代理 選手");
    EXPECT_EQ(board.caption(), "春季大会 決勝");
    EXPECT_EQ(board.backColour(), back);

    // the board's first tick paints the wallpaper only where it was
    board.Timer1.tick();
    EXPECT_EQ(!board.surface().empty(), GetParam().wallpaper);
    EXPECT_EQ(board.backColour(), back);
    // Painting must not alter the state that is kept, or the tick alone would make the board
    // differ from its record.
    EXPECT_EQ(boardState(board), kept);
    EXPECT_EQ(listing(), Names{"vornak.txt"}) << "nothing written to the person's files";
}

INSTANTIATE_TEST_SUITE_P(, BoardComesBack, ::testing::ValuesIn(kLooks),
                         [](const auto& info) { return std::string(info.param.name); });

// A name half typed into the rename box comes back in rename mode, by the same slot, and Enter
// then renames that slot.
TEST_F(VornakRecovery, AHalfTypedRenameComesBackByItsSlot) {
    Form1& entry = start(numbered(8)).form;
    entry.MakeTable();
    Form2& before = *entry.board();
    before.Timer1.tick();
    before.StartRename();
    // In rename mode a click on a slot brings the rename box there instead of advancing the
    // player.
    before.Label1_MouseDown(21, forms::kLeftButton, 0, 0, 0);
    before.Text1.setText("代理 選");
    aSecondPasses();
    const int left = before.Text1.left(), top = before.Text1.top();

    desktop.queueAnswer(forms::Answer::Ok);
    Form1& again = restart().form;
    ASSERT_EQ(desktop.boxes.size(), 1u);
    ASSERT_NE(again.board(), nullptr);
    Form2& board = *again.board();
    // mflg is -1 while a rename is open; the last check of this test expects 0 once Enter has
    // confirmed it.
    EXPECT_EQ(board.mflg, -1);
    EXPECT_EQ(board.nm, 21);
    EXPECT_TRUE(board.Text1.visible());
    EXPECT_EQ(board.Text1.text(), "代理 選");
    EXPECT_EQ(board.Text1.left(), left);
    EXPECT_EQ(board.Text1.top(), top);
    // The typing goes on where it was left, which shows that the restored box is live and still
    // tied to slot 21, not merely drawn there.
    board.Text1.setText("代理 選手");
    board.ConfirmRename(forms::kEnterKey);
    EXPECT_EQ(board.Label1(21).caption(), "代理 選手");
    EXPECT_EQ(board.mflg, 0);
}

// Compares the record with the fixture byte for byte, so a change of the format needs a new
// fixture. The names, the title, the three advances and the orange background are what that
// fixture holds; change them together. AMalformedBoardFileIsSetAsideOrComesBackWhole cuts and
// damages the same fixture.
TEST_F(VornakRecovery, TheBoardIsKeptInItsOwnRecordFormat) {
    Form1& entry = start({"青木", "馬場", "千葉", "土井"}).form;
    entry.Text2.setText("春季大会");
    entry.MakeTable();
    Form2& board = *entry.board();
    board.Timer1.tick();
    for (int slot : {0, 3, 0})
        board.AdvanceSlot(slot);
    board.mnuorange.click();
    aSecondPasses();
    EXPECT_EQ(recordOf("board"), readBytes(VORNAK_RECOVERY_FIXTURES "/board-state.txt"));
}

TEST_F(VornakRecovery, TheDrawnOrderComesBackWithTheNameNotYetRegistered) {
    Form1& entry = start(numbered(12)).form;
    drawAfresh(entry);
    // A copy, because the list goes with the old window at the restart.
    const Names drawn = entry.List3.items();
    entry.Text2.setText("冬の陣");
    aSecondPasses();

    desktop.queueAnswer(forms::Answer::Ok);
    Form1& again = restart().form;
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, kQuestion + "大会名、抽選順" + kWhen);
    EXPECT_EQ(again.List3.items(), drawn);
    EXPECT_EQ(again.List2.count(), 0) << "the working copy is as the draw left it";
    EXPECT_EQ(again.List1.items(), numbered(12));
    EXPECT_EQ(again.Label2.caption(), "12");
    EXPECT_EQ(again.Text2.text(), "冬の陣");
    EXPECT_EQ(listing(), Names{"vornak.txt"}) << "topt.txt waits for 登録";

    // The table has to be built from the restored order: slot 0 gets the first drawn name, and the
    // title comes from the text not yet registered.
    again.MakeTable();
    EXPECT_EQ(again.board()->Label1(0).caption(), drawn[0]);
    EXPECT_EQ(again.board()->caption(), "冬の陣");
}

// The entry window keeps only what no file holds.
struct EntryCase {
    const char* name;
    void (*act)(Form1&);
    bool kept;
};
void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}
// Registering writes the names and the competition title to their files, so a typed title is no
// longer worth keeping afterwards. The drawn order is in neither file, so a draw is kept even
// after a registration.
const EntryCase kEntryCases[] = {
    {"ADraw", drawAfresh, true},
    {"ATypedName", [](Form1& f) { f.Text2.setText("冬の陣"); }, true},
    {"ANameThenRegister",
     [](Form1& f) {
         f.Text2.setText("冬の陣");
         f.Text1.setText("新人");
         f.RegisterEntrant();
     },
     false},
    {"ADrawThenRegister",
     [](Form1& f) {
         drawAfresh(f);
         f.Text1.setText("新人");
         f.RegisterEntrant();
     },
     true},
    {"ClearingTheEntries", [](Form1& f) { f.ClearEntrants(); }, false},
};

class EntryKeeps : public VornakRecovery, public ::testing::WithParamInterface<EntryCase> {};

// Checks only whether a record exists after a second, without a restart; EntryCopies below looks
// at what such records hold.
TEST_P(EntryKeeps, WhatNoFileHolds) {
    Form1& entry = start({"甲", "乙", "丙"}).form;
    GetParam().act(entry);
    aSecondPasses();
    EXPECT_EQ(records().size(), GetParam().kept ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(, EntryKeeps, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The program is killed right after the last step: what the entry window's copy holds comes
// back and the question names it; when the files hold everything the window shows, nothing is
// asked.
struct EntryCopy {
    // `act` moves the clock itself, so that a row can take its last step after the copy was
    // written and leave no time for another timed one.
    const char* name;
    bool emptyFolder;
    void (*act)(Form1&, ScriptedDesktop&);
    const char* asked;  // nothing when empty
};
void PrintTo(const EntryCopy& c, std::ostream* out) {
    *out << c.name;
}
// Registers through the Enter key in Text1, where kEntryCases calls RegisterEntrant() directly.
void registerName(Form1& f, const std::string& name) {
    f.Text1.setText(name);
    f.Text1.keyPress(forms::kEnterKey);
}
const EntryCopy kEntryCopies[] = {
    {"RegisteredWithinASecondOfTheCopy", true,
     [](Form1& f, ScriptedDesktop& d) {
         f.Text2.setText("KB杯");
         // The copy with the typed title is written here. The registration that follows puts the
         // title in topt.txt, and the older copy must not lead to a question although no further
         // second passes.
         d.advanceClock(1000);
         registerName(f, "Alpha");
     },
     ""},
    {"AnInsertedNameThatStaysInTheBox", false,
     [](Form1& f, ScriptedDesktop& d) {
         f.Text1.setText("丁");
         d.advanceClock(1000);
         (void)f.List1.setListIndex(0);
         // The box still shows the name, but by now it is also an entrant, so the copy made before
         // the insertion holds nothing of its own.
         f.InsertEntrant();
     },
     ""},
    {"ACompetitionName", false,
     [](Form1& f, ScriptedDesktop& d) {
         f.Text2.setText("冬の陣");
         d.advanceClock(1000);
     },
     "大会名"},
    {"ADraw", false,
     [](Form1& f, ScriptedDesktop& d) {
         drawAfresh(f);
         d.advanceClock(1000);
     },
     "抽選順"},
    {"ADrawThenRegisteredWithinASecond", false,
     [](Form1& f, ScriptedDesktop& d) {
         drawAfresh(f);
         d.advanceClock(1000);
         // The registration changes the list after the copy was made, yet the draw is still in no
         // file. The copy has to follow at once, new name included, or the comparison with `kept`
         // fails.
         registerName(f, "新人");
     },
     "抽選順"},
    {"ANameTypedNotRegistered", false,
     [](Form1& f, ScriptedDesktop& d) {
         f.Text1.setText("新人");
         d.advanceClock(1000);
     },
     "名前"},
    {"AllThree", false,
     [](Form1& f, ScriptedDesktop& d) {
         drawAfresh(f);
         f.Text2.setText("冬の陣");
         f.Text1.setText("新");
         d.advanceClock(1000);
     },
     "大会名、抽選順、名前"},
};

class EntryCopies : public VornakRecovery, public ::testing::WithParamInterface<EntryCopy> {};

TEST_P(EntryCopies, ComeBackNamedByWhatTheyHold) {
    const EntryCopy& c = GetParam();
    // restart() without start() leaves vornak.txt unwritten, so the program opens in an empty
    // folder. It works with no run yet, since resetting an empty pointer does nothing.
    Form1& entry = (c.emptyFolder ? restart() : start({"甲", "乙", "丙"})).form;
    c.act(entry, desktop);
    // Taken after the last step, so the restored state must include that step and not just the
    // last timed copy.
    const Record kept = entryState(entry);
    const std::string asked = c.asked;
    // Queued only for rows that ask: TearDown() fails on an answer that was not used.
    if (!asked.empty())
        desktop.queueAnswer(forms::Answer::Ok);
    Form1& again = restart().form;
    if (asked.empty()) {
        EXPECT_TRUE(desktop.boxes.empty());
        EXPECT_TRUE(records().empty());
        return;
    }
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, kQuestion + asked + kWhen);
    EXPECT_EQ(entryState(again), kept);
}

INSTANTIATE_TEST_SUITE_P(, EntryCopies, ::testing::ValuesIn(kEntryCopies),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaves two records, the entry window's and the board's, and answers them differently. The entry
// window's question comes first, so Cancel goes to the drawn order and Ok to the board.
TEST_F(VornakRecovery, BothComeBackInTurnAndEachAnswerCounts) {
    Form1& entry = start(numbered(8)).form;
    drawAfresh(entry);
    entry.MakeTable();
    entry.board()->AdvanceSlot(2);
    const Record board = boardState(*entry.board());
    aSecondPasses();
    ASSERT_EQ(records().size(), 2u);

    desktop.queueAnswer(forms::Answer::Cancel);
    desktop.queueAnswer(forms::Answer::Ok);
    Form1& again = restart().form;
    ASSERT_EQ(desktop.boxes.size(), 2u);
    EXPECT_EQ(desktop.boxes[0].text, kQuestion + "抽選順" + kWhen);
    EXPECT_TRUE(desktop.boxes[1].text.starts_with(kQuestion + "トーナメント表「"));
    EXPECT_EQ(again.List3.items(), numbered(8)) << "the drawn order was refused";
    ASSERT_NE(again.board(), nullptr);
    EXPECT_EQ(boardState(*again.board()), board);
    EXPECT_EQ(records().size(), 1u) << "the refused file is gone, the taken one is the board's";

    run.reset();
    // The board taken back is still unsaved, so killing the program again brings its question
    // back. This refusal removes the last record, and the restart after it needs no answer.
    desktop.queueAnswer(forms::Answer::Cancel);
    restart();
    EXPECT_TRUE(records().empty());
    restart();
    EXPECT_TRUE(desktop.boxes.empty()) << "nothing left to ask about";
}

// Every normal end of a board or of the program removes what it kept, and the next start asks
// nothing.
struct NormalEnd {
    // `recordsLeft` is 1 for the ends that leave the board open: closing just the entry window, or
    // answering Cancel when asked to save.
    const char* name;
    void (*end)(Form1&, ScriptedDesktop&);
    int recordsLeft;
};
void PrintTo(const NormalEnd& e, std::ostream* out) {
    *out << e.name;
}
const NormalEnd kNormalEnds[] = {
    {"Saved",
     [](Form1& f, ScriptedDesktop& d) {
         d.queueAnswer(forms::Answer::Ok);
         f.board()->mnusave.click();
     },
     0},
    {"ReturnCommand", [](Form1& f, ScriptedDesktop&) { f.board()->mnureturn.click(); }, 0},
    {"CloseBox", [](Form1& f, ScriptedDesktop&) { f.board()->close(); }, 0},
    {"ANewBoardReplacesIt", [](Form1& f, ScriptedDesktop&) { f.MakeTable(); }, 0},
    {"ExitCommand", [](Form1& f, ScriptedDesktop&) { f.Command7.click(); }, 0},
    {"EntryWindowClosedBoardStaysOpen", [](Form1& f, ScriptedDesktop&) { f.close(); }, 1},
    {"SaveRefused",
     [](Form1& f, ScriptedDesktop& d) {
         d.queueAnswer(forms::Answer::Cancel);
         f.board()->mnusave.click();
     },
     1},
};

class NormalUse : public VornakRecovery, public ::testing::WithParamInterface<NormalEnd> {};

// The name is registered before the table is made, so the entry window has nothing to keep and the
// single record is the board's.
TEST_P(NormalUse, RemovesWhatItKeptAndAsksNothing) {
    Form1& entry = start(numbered(4)).form;
    entry.Text2.setText("大会");
    entry.Text1.setText("選手5");
    entry.RegisterEntrant();  // topt.txt holds the name
    entry.MakeTable();
    entry.board()->AdvanceSlot(0);
    aSecondPasses();
    ASSERT_EQ(records().size(), 1u);

    GetParam().end(entry, desktop);
    // Time for a write still pending: a record that came back after the end would be counted here.
    aSecondPasses();
    EXPECT_EQ(records().size(), static_cast<std::size_t>(GetParam().recordsLeft));
    // With a record left, a restart would ask a question for which no answer is queued.
    if (GetParam().recordsLeft == 0) {
        restart();
        EXPECT_TRUE(desktop.boxes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(, NormalUse, ::testing::ValuesIn(kNormalEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VornakRecovery, ASecondProgramInTheSameFolderNeverTakesALiveBoard) {
    Form1& entry = start(numbered(4)).form;
    entry.MakeTable();
    entry.board()->AdvanceSlot(0);
    aSecondPasses();
    ASSERT_EQ(records().size(), 1u);

    // Built by hand beside the fixture's run, because restart() would first end the program whose
    // board has to stay alive.
    VornakRun second(desktop);
    second.start();
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(second.form.board(), nullptr);
    // The record of the live board is still in place, neither taken nor set aside.
    EXPECT_EQ(records().size(), 1u);
}

// A file in the store that is not whole is set aside and never offered; one that is whole comes
// back. A file cut short is never whole: not even a cut inside its last number.
TEST_F(VornakRecovery, AMalformedBoardFileIsSetAsideOrComesBackWhole) {
    const std::string golden = readBytes(VORNAK_RECOVERY_FIXTURES "/board-state.txt");
    writeBytes("vornak.txt", "\"a\"\r\n");
    int offered = 0, setAside = 0;
    for (const BadFile& f : malformedVersions(golden)) {
        SCOPED_TRACE(f.name);
        const std::string path = leaveRecord("vornak", "board", 1, f.bytes);
        // A desktop for each file, so boxes.empty() speaks of this file alone. The Ok goes unused
        // when the file is set aside, and nothing here requires this desktop to be drained.
        ScriptedDesktop person("Vornak");
        person.queueAnswer(forms::Answer::Ok);
        {
            // Lives in an inner block, so the program has ended before the recovery folder is
            // removed below.
            VornakRun program(person);
            program.start();
            if (person.boxes.empty()) {
                ++setAside;
                EXPECT_EQ(program.form.board(), nullptr);
                // Set aside means renamed with ".bad" added and the bytes unchanged, so the
                // content is still there to look at.
                EXPECT_EQ(readBytes(path + ".bad"), f.bytes);
            } else {
                ++offered;
                ASSERT_NE(program.form.board(), nullptr);
                EXPECT_FALSE(f.cut) << "a file cut short was offered";
            }
        }
        // Clears the store, so the next file is the only one that can be offered.
        std::filesystem::remove_all(recoveryFolder("vornak"));
        if (HasFailure())
            break;
    }
    // Guards the loop itself: with a short table, or a reader that accepts nearly anything, the
    // checks above could pass while testing little.
    EXPECT_GT(setAside, 100);
    std::cout << "board: " << offered << " malformed files offered, " << setAside << " set aside\n";
}

}  // namespace
}  // namespace vornak
