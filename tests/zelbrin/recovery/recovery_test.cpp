// Zelbrin after an abnormal end: the results sheet and the card come back, normal use asks
// nothing, and what a normal end does to the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/recovery/store.h"
#include "tests/support/bad_files.h"
#include "tests/support/environment.h"
#include "tests/support/leftover_file.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/state_home.h"
#include "tests/zelbrin/recovery/zelbrin_run.h"
#include "tests/zelbrin/type_sheet.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/recovery/card_state.h"
#include "zelbrin/recovery/recovery.h"
#include "zelbrin/recovery/results_state.h"
#include "zelbrin/results/form2.h"
#include "zelbrin/results/form4.h"

namespace zelbrin {
namespace {

using Names = std::vector<std::string>;

// The tests hold this number themselves, so a change of the champion colour in the program has to
// be made here too.
constexpr BasicColour kChampion = 0x008888DD;

// The back colours of every winner and loser box, which show the champion marks.
std::vector<BasicColour> sideColours(Form1& first) {
    std::vector<BasicColour> colours;
    // Bout i fills entries 2i and 2i+1, winner first: the loser of bout 7 is entry 15. Both
    // windows are reached through the first one.
    for (int i = 0; i < kResultsBouts; ++i) {
        const BoutControls c = boutControls(first, i);
        colours.push_back(c.winner.backColour());
        colours.push_back(c.loser.backColour());
    }
    return colours;
}

// Eight of the twelve bouts typed, champions marked on both windows.
ResultsSheet halfTyped() {
    // The empty braces leave all the rows blank, and the loop fills only rows 0 to 7, so bouts 8
    // to 11 must come back empty. The flags mark the winners of bouts 0, 3 and 6 and the loser of
    // bout 7; the last two marks are looked for on the second window.
    ResultsSheet sheet{"11月24日", "ABC", "冬の陣", "台東区民館", "1,250", {}};
    for (int i = 0; i < 8; ++i)
        sheet.rows[static_cast<std::size_t>(i)] = {"第" + std::to_string(i + 1) + "試合",
                                                   "山田" + std::to_string(i),
                                                   "12分32秒\r\n体固め",
                                                   "鈴木" + std::to_string(i),
                                                   "熱戦",
                                                   i % 3 == 0,
                                                   i == 7};
    return sheet;
}

TEST_F(ZelbrinRecovery, AHalfTypedResultsSheetComesBackOnBothWindows) {
    ZelbrinRun& killed = restart();
    killed.launcher.ShowResults();
    typeResults(killed.first(), halfTyped());
    killed.first().mnupink.click();
    killed.first().mnufwhite.click();
    // The copy is written as the scripted clock moves on, not at the keystroke. Without this
    // second the run could be killed before there is anything to bring back.
    aSecondPasses();
    // The state, the colours and the file list are copied now because restart() destroys the run
    // that killed refers to; after that call the reference must not be used.
    const Record kept = resultsState(killed.first());
    const std::vector<BasicColour> sides = sideColours(killed.first());
    const Names files = listing();

    // Queue the answer before restart(): the question comes up inside its start(), and restart()
    // clears the boxes already shown but not the answers waiting.
    desktop.queueAnswer(forms::Answer::Ok);
    ZelbrinRun& again = restart();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, kQuestion + "試合結果「11月24日ABC」" + kWhen);
    EXPECT_EQ(desktop.boxes[0].caption, "Zelbrin");
    EXPECT_TRUE(again.first().isOpen());
    EXPECT_TRUE(again.second().isOpen());
    // Comparing whole records covers each field resultsState gathers; the lines after it look at
    // the windows themselves, where a restored value might not have been shown.
    EXPECT_EQ(resultsState(again.first()), kept);
    EXPECT_EQ(again.second().winner(6).backColour(), kChampion);
    EXPECT_EQ(again.second().loser(7).backColour(), kChampion);
    EXPECT_EQ(sideColours(again.first()), sides);
    EXPECT_EQ(again.second().backColour(), again.first().backColour());
    EXPECT_EQ(again.second().Label1(18).foreColour(), kWhite);
    EXPECT_EQ(listing(), files) << "nothing written to the person's files";
}

TEST_F(ZelbrinRecovery, AHalfTypedCardComesBack) {
    ZelbrinRun& killed = restart();
    killed.launcher.ShowCard();
    CardSheet sheet{"2001.11.24", "ABC", "冬の陣", "", {}};
    // Row 2 alone carries a champion mark, on the winner's side, which is why winner(2) is the box
    // looked at after the restart. The line break in the winner's name must survive the copy as
    // well.
    for (int i = 0; i < 5; ++i)
        sheet.rows[static_cast<std::size_t>(i)] = {"第" + std::to_string(i + 1) + "試合",
                                                   "山田\r\n太郎", "鈴木", i == 2, 0};
    typeCard(killed.card, sheet);
    killed.card.mnublue.click();
    aSecondPasses();
    const Record kept = cardState(killed.card);

    desktop.queueAnswer(forms::Answer::Ok);
    ZelbrinRun& again = restart();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, kQuestion + "対戦カード「2001.11.24ABC」" + kWhen);
    EXPECT_TRUE(again.card.isOpen());
    EXPECT_EQ(cardState(again.card), kept);
    EXPECT_EQ(again.card.winner(1).text(), "山田\r\n太郎");
    EXPECT_EQ(again.card.winner(2).backColour(), kChampion);
    // Only the window with a copy is reopened; the results windows had none.
    EXPECT_FALSE(again.first().isOpen());
}

// The page options and the background picture's name, set as the person sets them, come back
// with the sheet: on the results window and on the card window.
template <class Window>
void setPageOptions(Window& w) {
    w.mnupic.click();
    w.haikei.setText("back.jpg");
    w.haikei.keyPress(forms::kEnterKey);
    w.mnuoff.click();
    w.mnushcw.click();
}

template <class Window>
void expectPageOptions(Window& w) {
    // Each option is checked as a field and as a menu tick, so a restore that sets one without the
    // other fails: cent 0 goes with mnuoff ticked and mnuon clear, shc -1 with mnushcw ticked.
    EXPECT_EQ(w.haikei.text(), "back.jpg");
    EXPECT_EQ(w.cent, 0);
    EXPECT_FALSE(w.mnuon.checked());
    EXPECT_TRUE(w.mnuoff.checked());
    EXPECT_EQ(w.shc, -1);
    EXPECT_TRUE(w.mnushcw.checked());
}

TEST_F(ZelbrinRecovery, ThePageOptionsAndPictureNameComeBackWithTheResults) {
    ZelbrinRun& killed = restart();
    killed.launcher.ShowResults();
    setPageOptions(killed.first());
    // This option is set apart from setPageOptions, which serves the card window too, and is
    // checked apart below through vflg.
    killed.first().mnuhtmvon.click();
    aSecondPasses();
    // No text of the sheet has been typed, so this record exists because of the options and the
    // picture name.
    ASSERT_EQ(records().size(), 1u) << "the options alone are kept";
    const Record kept = resultsState(killed.first());

    desktop.queueAnswer(forms::Answer::Ok);
    ZelbrinRun& again = restart();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(resultsState(again.first()), kept);
    expectPageOptions(again.first());
    EXPECT_EQ(again.first().vflg, -1);
    EXPECT_TRUE(again.first().mnuhtmvon.checked());
}

TEST_F(ZelbrinRecovery, ThePageOptionsAndPictureNameComeBackWithTheCard) {
    ZelbrinRun& killed = restart();
    killed.launcher.ShowCard();
    killed.card.hiduke.setText("2001.11.24");
    setPageOptions(killed.card);
    aSecondPasses();
    const Record kept = cardState(killed.card);

    desktop.queueAnswer(forms::Answer::Ok);
    ZelbrinRun& again = restart();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(cardState(again.card), kept);
    expectPageOptions(again.card);
}

// The store cannot write: a file stands where its folder would be. A person types a bout's name
// at 7 keys a second through the moment the first copy fails; the failure is told once, when the
// window is next saved or closed, and never while keys are coming.
struct FailureTold {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; all they need comes in
    // through the run.
    void (*end)(ZelbrinRun&);
};
void PrintTo(const FailureTold& f, std::ostream* out) {
    *out << f.name;
}
const FailureTold kFailureTold[] = {
    {"OnTheSave", [](ZelbrinRun& r) { r.first().mnusave.click(); }},
    {"OnTheReturn", [](ZelbrinRun& r) { r.first().mnuback.click(); }},
    {"OnTheCloseBoxOfTheSecond", [](ZelbrinRun& r) { r.second().close(); }},
};

class BrokenStoreWhileTyping : public ZelbrinRecovery,
                               public ::testing::WithParamInterface<FailureTold> {};

TEST_P(BrokenStoreWhileTyping, TellsTheFailureOnlyWhenTheWindowIsSavedOrClosed) {
    std::ofstream(stateHome_ / "not-a-folder") << "x";
    // The variable is changed before restart(), so the new run's store meets the file in its way
    // from its first use.
    setVariable(kStateHomeVariable, (stateHome_ / "not-a-folder").string());
    ZelbrinRun& run = restart();
    run.launcher.ShowResults();
    run.first().hiduke.setText("11月24日");
    run.first().dantai.setText("ABC");
    const std::string keys = "abcdefghijklmnopqrstuvwxyzABCD";
    std::string typed;
    for (char key : keys) {
        typed += key;
        run.first().match(0).setText(typed);
        // Thirty keys at 143 ms take 4290 ms. The other tests find a copy after 1000 ms, about
        // seven keys in, so the failing write falls in the middle of the typing.
        desktop.advanceClock(143);
    }
    // A pause alone must not bring the message up either: the person may go on typing.
    desktop.advanceClock(5000);
    EXPECT_TRUE(desktop.boxes.empty()) << "nothing comes up while the person types";
    EXPECT_EQ(run.first().match(0).text(), keys) << "every key reached the box";

    // Answers the one failure box. TearDown checks that no answer is left over, so a message that
    // never comes is caught there as well as by the count.
    desktop.queueAnswer(forms::Answer::Ok);
    GetParam().end(run);
    // Boxes are counted by their text, so a different box shown by the same command would not
    // upset the result.
    int told = 0;
    for (const auto& box : desktop.boxes)
        told += box.text == "自動保存できませんでした。" && box.buttons == forms::Buttons::Ok;
    EXPECT_EQ(told, 1);

    // Once in a run: the next window to fail says nothing.
    run.launcher.ShowCard();
    run.card.kaijo.setText("後楽園");
    desktop.advanceClock(1000);
    run.card.mnuback2.click();
    // The boxes were not cleared, so this count still includes the message told at the first end.
    // One means that the card window added none; two would mean it told the failure again.
    told = 0;
    for (const auto& box : desktop.boxes)
        told += box.text == "自動保存できませんでした。";
    EXPECT_EQ(told, 1);
}

INSTANTIATE_TEST_SUITE_P(, BrokenStoreWhileTyping, ::testing::ValuesIn(kFailureTold),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZelbrinRecovery, BothComeBackInTurn) {
    ZelbrinRun& killed = restart();
    killed.launcher.ShowResults();
    // Comment 9 belongs to the tenth bout, on the second window; a change there alone must be
    // enough to keep the results sheet.
    killed.second().comment(9).setText("第10試合の寸評");
    killed.launcher.ShowCard();
    killed.card.kaijo.setText("後楽園");
    aSecondPasses();
    // Each kind of sheet has a record of its own, so the two are offered, and may be refused,
    // separately.
    ASSERT_EQ(records().size(), 2u);

    desktop.queueAnswer(forms::Answer::Ok);
    desktop.queueAnswer(forms::Answer::Ok);
    ZelbrinRun& again = restart();
    ASSERT_EQ(desktop.boxes.size(), 2u);
    // The quotes are empty because neither hiduke nor dantai was typed. The results are offered
    // before the card, whatever order the answers would allow, so the boxes are checked by
    // position.
    EXPECT_EQ(desktop.boxes[0].text, kQuestion + "試合結果「」" + kWhen);
    EXPECT_EQ(desktop.boxes[1].text, kQuestion + "対戦カード「」" + kWhen);
    EXPECT_EQ(again.second().comment(9).text(), "第10試合の寸評");
    EXPECT_EQ(again.card.kaijo.text(), "後楽園");
}

TEST_F(ZelbrinRecovery, RefusedItIsGone) {
    restart().launcher.ShowCard();
    run->card.hiduke.setText("2001.11.24");
    aSecondPasses();
    // Cancel has to do more than leave the card closed: the record goes too, or the question would
    // return at each start.
    desktop.queueAnswer(forms::Answer::Cancel);
    ZelbrinRun& again = restart();
    EXPECT_FALSE(again.card.isOpen());
    EXPECT_TRUE(records().empty());
    // No answer is queued for this third start, which must ask nothing.
    restart();
    EXPECT_TRUE(desktop.boxes.empty());
}

// Every normal end of a sheet removes what it kept, and the next start asks nothing.
struct NormalEnd {
    const char* name;
    bool card;  // the card window, else the results windows
    void (*end)(ZelbrinRun&, ScriptedDesktop&);
    // Whether a record must still be there after end. It is true for the refused save alone, which
    // leaves changes that are in no file of the person's.
    bool kept;
};
void PrintTo(const NormalEnd& e, std::ostream* out) {
    *out << e.name;
}
const NormalEnd kNormalEnds[] = {
    {"ResultsSaved", false, [](ZelbrinRun& r, ScriptedDesktop&) { r.first().mnusave.click(); },
     false},
    {"ResultsEmptied", false, [](ZelbrinRun& r, ScriptedDesktop&) { r.first().mnunew.click(); },
     false},
    {"ResultsReturn", false, [](ZelbrinRun& r, ScriptedDesktop&) { r.first().mnuback.click(); },
     false},
    {"ResultsReturnFromTheSecond", false,
     [](ZelbrinRun& r, ScriptedDesktop&) { r.second().mnuback.click(); }, false},
    {"ResultsCloseBoxOfTheSecond", false,
     [](ZelbrinRun& r, ScriptedDesktop&) { r.second().close(); }, false},
    {"ResultsLauncherClosed", false, [](ZelbrinRun& r, ScriptedDesktop&) { r.launcher.close(); },
     false},
    {"ResultsExit", false, [](ZelbrinRun& r, ScriptedDesktop&) { r.launcher.Command3.click(); },
     false},
    {"ResultsSaveRefused", false,
     [](ZelbrinRun& r, ScriptedDesktop& d) {
         // The first save meets no file in the fresh folder and asks nothing. The change to kaijo
         // then makes the sheet differ from that file, and the second save asks before replacing
         // it; with Cancel the change lives only in the store.
         r.first().mnusave.click();
         r.first().kaijo.setText("変更");
         d.queueAnswer(forms::Answer::Cancel);  // to replacing the file saved just now
         r.first().mnusave.click();
     },
     true},
    {"CardSaved", true, [](ZelbrinRun& r, ScriptedDesktop&) { r.card.mnusave.click(); }, false},
    {"CardEmptied", true, [](ZelbrinRun& r, ScriptedDesktop&) { r.card.mnunew.click(); }, false},
    {"CardReturn", true, [](ZelbrinRun& r, ScriptedDesktop&) { r.card.mnuback2.click(); }, false},
    {"CardCloseBox", true, [](ZelbrinRun& r, ScriptedDesktop&) { r.card.close(); }, false},
    {"CardExit", true, [](ZelbrinRun& r, ScriptedDesktop&) { r.launcher.Command3.click(); }, false},
};

class NormalUse : public ZelbrinRecovery, public ::testing::WithParamInterface<NormalEnd> {};

TEST_P(NormalUse, RemovesWhatItKeptAndAsksNothing) {
    ZelbrinRun& program = restart();
    if (GetParam().card) {
        program.launcher.ShowCard();
        program.card.hiduke.setText("2001.11.24");
        program.card.champ(0).setValue(1);
    } else {
        program.launcher.ShowResults();
        program.first().hiduke.setText("11月24日");
        // The mark is set on the second window while the text is on the first, and still a single
        // record is expected, since both windows make up one sheet.
        program.second().champ2(11).setValue(1);
    }
    aSecondPasses();
    ASSERT_EQ(records().size(), 1u);

    GetParam().end(program, desktop);
    // A further second lets any write still waiting happen, so a copy written back after the end
    // removed it would be counted.
    aSecondPasses();
    EXPECT_EQ(records().size(), GetParam().kept ? 1u : 0u);
    // The kept record is not followed into a new start, where it would be offered with no answer
    // queued.
    if (!GetParam().kept) {
        restart();
        EXPECT_TRUE(desktop.boxes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(, NormalUse, ::testing::ValuesIn(kNormalEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// A file in the store that is not whole is set aside and never offered; one that is whole comes
// back. A file cut short is never whole: not even a cut inside its last number.
struct SheetKind {
    // Also the window name given to leaveRecord, so it must match the one the store uses; it is
    // not just a label for the test.
    const char* name;
    std::string golden;  // a sheet file, which is what the store keeps of the window
    const char* question;
};
void PrintTo(const SheetKind& kind, std::ostream* out) {
    *out << kind.name;
}
// Binary mode keeps the \r\n line ends as they are in the file. A file that cannot be opened gives
// an empty string, which the test's first assertion turns into a clear failure.
std::string fixture(const std::string& path) {
    std::ifstream in(utf8Path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
const SheetKind kSheetKinds[] = {
    {"results", fixture(RESULTS_FIXTURES "/#11月24日ABC.txt"), "試合結果"},
    {"card", fixture(CARD_FIXTURES "/$2001.11.24ABC.txt"), "対戦カード"},
};

class MalformedSheet : public ZelbrinRecovery, public ::testing::WithParamInterface<SheetKind> {};

// Lays each damaged version in the store in turn and starts a run on it. An empty list of boxes
// means it was set aside, and the bytes must then stand unchanged under .bad; otherwise it was
// offered, which is allowed for a damaged file that still reads as whole but not for one cut
// short.
TEST_P(MalformedSheet, IsSetAsideOrComesBackWhole) {
    const SheetKind& kind = GetParam();
    ASSERT_FALSE(kind.golden.empty());
    int offered = 0, setAside = 0;
    for (const BadFile& f : malformedVersions(kind.golden)) {
        SCOPED_TRACE(f.name);
        const std::string path = leaveRecord("zelbrin", kind.name, 1, f.bytes);
        // A new desktop for each version, so boxes and answers do not carry over. The Ok goes
        // unused when the file is set aside, which is why this desktop is not checked for leftover
        // answers.
        ScriptedDesktop person("Zelbrin");
        person.queueAnswer(forms::Answer::Ok);
        {
            // The inner block destroys the run before the store's folder is removed below, so each
            // version starts with an empty store and no run still using it.
            ZelbrinRun program(person);
            program.start();
            if (person.boxes.empty()) {
                ++setAside;
                EXPECT_EQ(readBytes(path + ".bad"), f.bytes);
            } else {
                ++offered;
                EXPECT_NE(person.boxes[0].text.find(kind.question), std::string::npos);
                EXPECT_FALSE(f.cut) << "a file cut short was offered";
            }
        }
        std::filesystem::remove_all(recoveryFolder("zelbrin"));
        // Stops at the first version that fails, since hundreds could fail for one cause;
        // SCOPED_TRACE names it.
        if (HasFailure())
            break;
    }
    // Guards against a loop that proves nothing: with an empty list of versions, or with nearly
    // all of them offered, the checks inside could pass unnoticed.
    EXPECT_GT(setAside, 100);
    std::cout << kind.name << ": " << offered << " malformed files offered, " << setAside
              << " set aside\n";
}

INSTANTIATE_TEST_SUITE_P(, MalformedSheet, ::testing::ValuesIn(kSheetKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelbrin
