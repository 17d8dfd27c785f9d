/*
 * Saves, loads and deletes results sheets through the menus and the file list, then compares the
 * bytes on disk, the controls of both windows and what the user was told. The sheet is one record
 * spread over two windows: bouts 0 to 5 on the first, 6 to 11 on the second. The person object
 * plays the user: answers are queued before the click that raises a box, and its boxes, beeps and
 * announcements are read afterwards. Several tests first put the controls in a state that differs
 * from the expected one, so that a step that does nothing cannot pass.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "tests/zelbrin/results/golden_results.h"
#include "tests/zelbrin/results/results_fixture.h"

namespace {

using forms::Answer;
using forms::Buttons;
using zelbrin::BoutControls;
using zelbrin::Form1;
using zelbrin::ResultsSheet;

// DD is in the red byte, so this is a light red; it marks the side of a bout that holds a title.
constexpr BasicColour kHighlight = 0x008888DD;
const std::string kGolden = kGoldenResultsFile;

class ResultsFiles : public ResultsTest {
  protected:
    // ropt.txt has to be there before the windows open, since they take their colours from it. Its
    // two numbers are 0x00808000 and white, the pair the golden file ends with, so a save of this
    // sheet can equal that file.
    Form1& openWithGolden() {
        writeBytes("ropt.txt", "8421376,16777215\r\n");
        Form1& f = openResults();
        fill(goldenResults());
        return f;
    }

    // Goes through all twelve bouts from the first window alone; boutControls finds the window
    // that holds the bout.
    void expectShows(const ResultsSheet& s) {
        Form1& f = first();
        EXPECT_EQ(f.hiduke.text(), s.date);
        EXPECT_EQ(f.dantai.text(), s.organisation);
        EXPECT_EQ(f.taikai.text(), s.competition);
        EXPECT_EQ(f.kaijo.text(), s.venue);
        EXPECT_EQ(f.kansyu.text(), s.audience);
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            const zelbrin::BoutRow& row = s.rows[static_cast<std::size_t>(i)];
            const BoutControls c = zelbrin::boutControls(f, i);
            EXPECT_EQ(c.match.text(), row.match);
            EXPECT_EQ(c.winner.text(), row.winner);
            EXPECT_EQ(c.result.text(), row.result);
            EXPECT_EQ(c.loser.text(), row.loser);
            EXPECT_EQ(c.comment.text(), row.comment);
            EXPECT_EQ(c.champ.value(), row.champ);
            EXPECT_EQ(c.champ2.value(), row.champ2);
            // Comparing two truths checks both directions: a mark of 1 must be highlighted, and a
            // mark of 0 or 2 must not be. The golden sheet has a 2 in its last bout.
            EXPECT_EQ(c.winner.backColour() == kHighlight, row.champ == 1);
            EXPECT_EQ(c.loser.backColour() == kHighlight, row.champ2 == 1);
        }
    }

    // The caption labels of both windows come from the first one's list, so the message names the
    // window a wrong label is on.
    void expectColours(BasicColour back, BasicColour text) {
        EXPECT_EQ(first().backColour(), back);
        EXPECT_EQ(second().backColour(), back);
        for (forms::Label* label : first().captionLabels())
            EXPECT_EQ(label->foreColour(), text)
                << label->parentWindow()->name() << " " << label->index();
    }

    // Expects exactly one box since the list was last emptied, so a test that raises boxes in
    // earlier steps or passes clears it first. The ASSERT guards the access to entry 0.
    void expectOnlyBox(const std::string& text, Buttons buttons, const std::string& caption) {
        ASSERT_EQ(person.boxes.size(), 1u);
        EXPECT_EQ(person.boxes[0].text, text);
        EXPECT_EQ(person.boxes[0].buttons, buttons);
        EXPECT_EQ(person.boxes[0].caption, caption);
    }

    // Opens the list for loading and clicks the file.
    void load(const std::string& name) {
        // Opening the list reads the directory, so the file must have been written before. A name
        // that is not listed ends the helper without a click.
        first().mnuload.click();
        const auto& names = first().File1.names();
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name;
        first().File1.clickName(static_cast<int>(at - names.begin()));
    }
};

TEST_F(ResultsFiles, SavingAFullSheetWritesTheGoldenBytes) {
    Form1& f = openWithGolden();
    // Brings up the delete panel first, so that the hiding of its button by the save can be seen.
    f.mnudel.click();
    f.mnusave.click();
    EXPECT_EQ(readBytes(kGolden), fixture(kGolden));
    EXPECT_EQ(person.beeps, 1);
    EXPECT_EQ(person.announced, std::vector<std::string>{kGolden + " に記録しました"});
    EXPECT_TRUE(person.boxes.empty());
    EXPECT_FALSE(f.Command2.visible()) << "the save hides the 削除 button";
    EXPECT_TRUE(f.File1.visible());
    EXPECT_EQ(f.File1.names(), std::vector<std::string>{kGolden}) << "the list is read again";
}

TEST_F(ResultsFiles, LoadingTheGoldenBytesFillsEveryControlOnBothWindows) {
    writeBytes(kGolden, fixture(kGolden));
    // These colours differ from the ones in the golden file. The windows open with them, and the
    // load has to replace them on screen without touching ropt.txt.
    writeBytes("ropt.txt", "13631488,0\r\n");
    Form1& f = openResults();
    // Set against the golden sheet on purpose: bout 0 has no mark there, bout 7 has one, and bout
    // 10 is empty.
    f.champ(0).setValue(1);
    second().champ(7).setValue(0);
    second().winner(10).setText("old");
    f.haikei.setText("bg.jpg");

    load(kGolden);

    expectShows(goldenResults());
    expectColours(0x00808000, kWhite);
    EXPECT_FALSE(f.File1.visible());
    EXPECT_FALSE(f.Command1.visible());
    EXPECT_EQ(f.haikei.text(), "bg.jpg") << "the picture name is not in the file";
    EXPECT_EQ(readBytes("ropt.txt"), "13631488,0\r\n") << "loading stores no colours";
    EXPECT_TRUE(person.boxes.empty());
    EXPECT_EQ(person.beeps, 0);
}

TEST_F(ResultsFiles, SaveThenLoadInANewRunRestoresTheSheet) {
    openWithGolden().mnupink.click();
    first().mnufwhite.click();
    first().mnusave.click();
    launcher->Command3.click();

    start();
    Form1& f = openResults();
    // Black is set in the new run so that the pink expected below can only come from the file.
    // 0x00CCCCFF is that pink, with FF in the red byte.
    f.mnublack.click();
    load(kGolden);
    expectShows(goldenResults());
    expectColours(0x00CCCCFF, kWhite);
}

TEST_F(ResultsFiles, ASecondSaveAsksBeforeReplacing) {
    struct Case {
        Answer answer;
        bool replaced;
    };
    for (const Case& c : {Case{Answer::Cancel, false}, Case{Answer::Ok, true}}) {
        SCOPED_TRACE(c.replaced);
        // The first text of this file is not empty, which is what makes the save ask.
        writeBytes(kGolden, "\"old\"\r\n");
        Form1& f = openWithGolden();
        f.mnudel.click();
        // The list is emptied just before the save, so the box counted below is the save's own.
        person.boxes.clear();
        person.beeps = 0;
        person.queueAnswer(c.answer);
        f.mnusave.click();
        expectOnlyBox(kGolden + "を上書しますか？", Buttons::OkCancel, "ファイルの記録");
        EXPECT_EQ(readBytes(kGolden), c.replaced ? fixture(kGolden) : "\"old\"\r\n");
        EXPECT_EQ(person.beeps, c.replaced ? 1 : 0);
        EXPECT_EQ(person.announced.size(), c.replaced ? 1u : 0u);
        // Emptied for the next pass, as the expected count starts from zero again.
        person.announced.clear();
        EXPECT_FALSE(f.Command2.visible());
        // Closes the windows, so the next pass opens them afresh.
        f.mnuback.click();
    }
}

TEST_F(ResultsFiles, AFileWithoutAFirstTextIsReplacedWithoutAQuestion) {
    // The first file has no items at all; the second has an item after its empty first text, and
    // that item does not bring up the question either.
    for (const std::string old : {"", "\"\",\"x\"\r\n"}) {
        writeBytes(kGolden, old);
        openWithGolden().mnusave.click();
        EXPECT_TRUE(person.boxes.empty());
        EXPECT_EQ(readBytes(kGolden), fixture(kGolden));
        first().mnuback.click();
    }
}

TEST_F(ResultsFiles, AnEmptyDateAndOrganisationSaveAsHashDotTxt) {
    Form1& f = openResults();
    f.mnusave.click();
    EXPECT_EQ(listing(), (std::vector<std::string>{"#.txt"}));
    const std::string bytes = readBytes("#.txt");
    // Nine empty texts come first, five of the header and four of bout 1, then the two marks and
    // the comment. The comment is thus stored after the marks, although BoutRow lists it before
    // them.
    EXPECT_TRUE(bytes.starts_with("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0,0,\"\","))
        << bytes;
    // No ropt.txt was written here, and both colours are saved as 0.
    EXPECT_TRUE(bytes.ends_with(",0,0\r\n")) << "black window, black captions: " << bytes;
}

// Mend: a name that cannot be a plain file name here writes nothing, is told, and gives no
// beep. Checked before any other step, so the 削除 button stays. A date of 80 characters of
// three bytes makes a name too long for its temporary file.
TEST_F(ResultsFiles, ANameThatCannotBeAFileNameIsRefused) {
    // 80 * 3 = 240 bytes, and "#" with ".txt" makes 245. That is within the usual limit of 255 for
    // a file name, so it is the longer temporary name that does not fit.
    std::string eighty;
    for (int i = 0; i < 80; ++i)
        eighty += "日";
    const std::string unsafe = "はファイル名に使えない文字を含んでいます。";
    // The first entry spells out its type because the list takes its element type from it; the
    // entries in bare braces are converted to that pair.
    for (const auto& [date, why] : {std::pair{std::string("2001/11/24"), unsafe},
                                    {"11:24", unsafe},
                                    {"a\tb", unsafe},
                                    {"何?", unsafe},
                                    {"<", unsafe},
                                    {"\"x\"", unsafe},
                                    {"|", unsafe},
                                    {eighty, std::string("はファイル名として長すぎます。")}}) {
        SCOPED_TRACE(date);
        Form1& f = openResults();
        f.hiduke.setText(date);
        f.mnudel.click();
        person.boxes.clear();
        person.queueAnswer(Answer::Ok);
        f.mnusave.click();
        expectOnlyBox("#" + date + ".txt" + why, Buttons::Ok, "Zelbrin");
        EXPECT_EQ(person.beeps, 0);
        EXPECT_TRUE(person.announced.empty());
        EXPECT_TRUE(f.Command2.visible());
        // Neither the file nor a temporary one may be left behind.
        EXPECT_TRUE(listing().empty());
        f.mnuback.click();
    }
}

// Mend: a write that fails is told instead of the beep, and the old file stays whole.
TEST_F(ResultsFiles, AFailedWriteIsToldAndKeepsTheOldFile) {
    writeBytes(kGolden, fixture(kGolden));
    // With the write permission taken away the save gets past its question and then fails.
    std::filesystem::permissions(utf8Path(kGolden), std::filesystem::perms::owner_read);
    Form1& f = openWithGolden();
    // The organisation is the same as before, so the file name stays the same. The venue does
    // change, so a write that went through would show in the bytes.
    f.dantai.setText("ABC");
    f.kaijo.setText("changed");
    // One answer for the question about replacing the file, one for the box that tells of the
    // failure.
    person.queueAnswer(Answer::Ok);
    person.queueAnswer(Answer::Ok);
    f.mnusave.click();
    ASSERT_EQ(person.boxes.size(), 2u);
    EXPECT_EQ(person.boxes[1].text, kGolden + "を書き込めませんでした。");
    EXPECT_EQ(person.boxes[1].buttons, Buttons::Ok);
    EXPECT_EQ(person.boxes[1].caption, "Zelbrin");
    EXPECT_EQ(person.beeps, 0);
    EXPECT_TRUE(person.announced.empty()) << "nothing was recorded";
    EXPECT_EQ(readBytes(kGolden), fixture(kGolden));
}

// Short files follow the plain rule: what is missing is empty, clear or black.
TEST_F(ResultsFiles, AShortFileEmptiesWhatItDoesNotHold) {
    writeBytes("#short.txt", "\"D\",\"O\"\r\n");
    // The windows are filled first, so that what the short file lacks has to be emptied and does
    // not just happen to be empty.
    openWithGolden();
    load("#short.txt");
    ResultsSheet s;
    s.date = "D";
    s.organisation = "O";
    expectShows(s);
    // The colours turn black as well; the ones from ropt.txt do not stay.
    expectColours(kBlack, kBlack);
    EXPECT_TRUE(person.boxes.empty());
}

// A mark that is not 0, 1 or 2, or an item that is not a number or not a colour, skips that
// one assignment; the rest still loads.
TEST_F(ResultsFiles, ItemsThatDoNotFitTheirPlaceAreSkipped) {
    // Five header texts and the seven items of bout 1 are written out. The 77 commas stand for the
    // empty items of the other 11 bouts, 11 * 7, and bring the last two items to the places of the
    // colours. 16777216 is 0x01000000, one above the highest colour.
    writeBytes("#odd.txt", "\"D\",\"\",\"\",\"\",\"\",\"m\",\"w\",\"r\",\"l\",3,x,\"c\"," +
                               std::string(77, ',') + "\"blue\",16777216\r\n");
    writeBytes("ropt.txt", "13631488,255\r\n");
    Form1& f = openResults();
    // Marks of 1 and 2 tell a skipped item from one that was read as 0.
    f.champ(0).setValue(1);
    f.champ2(0).setValue(2);
    load("#odd.txt");
    EXPECT_EQ(f.hiduke.text(), "D");
    EXPECT_EQ(f.match(0).text(), "m");
    EXPECT_EQ(f.loser(0).text(), "l");
    EXPECT_EQ(f.comment(0).text(), "c");
    EXPECT_EQ(f.champ(0).value(), 1) << "3 is no mark: the set mark stays";
    EXPECT_EQ(f.winner(0).backColour(), kHighlight);
    EXPECT_EQ(f.champ2(0).value(), 2) << "x is no mark: the greyed one stays";
    EXPECT_EQ(f.loser(0).backColour(), kWhite);
    // The colours are those from ropt.txt: 13631488 is 0x00D00000, and 255 is pure red.
    expectColours(0x00D00000, kRed);
    EXPECT_TRUE(person.boxes.empty());
}

// A greyed mark loads greyed and is no champion.
TEST_F(ResultsFiles, AGreyedMarkLoadsGreyedWithoutHighlight) {
    writeBytes(kGolden, fixture(kGolden));
    Form1& f = openResults();
    // The mark starts as a champion's, so the load has to take the highlight away again as well as
    // grey the mark.
    second().champ2(11).setValue(1);
    load(kGolden);
    EXPECT_EQ(second().champ2(11).value(), 2);
    EXPECT_EQ(second().loser(11).backColour(), kWhite);
    EXPECT_FALSE(f.File1.visible());
}

TEST_F(ResultsFiles, WhileDeletingAClickOnlyPicksTheName) {
    writeBytes(kGolden, fixture(kGolden));
    Form1& f = openResults();
    f.mnuload.click();
    // The same list serves loading and deleting, and the entry clicked last decides what a click
    // on a name does.
    f.mnudel.click();
    f.File1.clickName(0);
    EXPECT_EQ(f.hiduke.text(), "");
    EXPECT_EQ(f.File1.fileName(), kGolden);
    EXPECT_TRUE(f.File1.visible());
    EXPECT_TRUE(f.Command2.visible());
    EXPECT_FALSE(f.Command1.visible()) << "キャンセル hides in every case";
}

// Mend: a listed file that can no longer be read is told and leaves both windows as they were.
TEST_F(ResultsFiles, AFileThatVanishedLeavesTheSheetAsItWas) {
    writeBytes("#gone.txt", "\"x\"\r\n");
    Form1& f = openWithGolden();
    f.mnuload.click();
    // Removed after the list was read, so the name is still there to be clicked.
    std::filesystem::remove("#gone.txt");
    person.queueAnswer(Answer::Ok);
    f.File1.clickName(0);
    expectOnlyBox("#gone.txtを読み込めませんでした。", Buttons::Ok, "Zelbrin");
    // The sheet is unchanged because the failed read put nothing into the controls.
    expectShows(goldenResults());
    expectColours(0x00808000, kWhite);
    EXPECT_FALSE(f.File1.visible());
    EXPECT_FALSE(f.Command1.visible());
}

TEST_F(ResultsFiles, DeleteAsksAndRemovesThePickedFile) {
    struct Case {
        const char* name;
        bool pick;
        Answer answer;
        std::vector<std::string> left;
        bool panelShown;
    };
    const Case cases[] = {
        {"cancel", true, Answer::Cancel, {kGolden}, true},
        {"no name picked", false, Answer::Ok, {kGolden}, false},
        {"ok", true, Answer::Ok, {}, false},
    };
    // Cancelling keeps the panel and the file. Agreeing with no name picked deletes nothing but
    // still closes the panel, and the question then starts straight with を.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again in each pass, so no case depends on what the one before left on disk.
        writeBytes(kGolden, fixture(kGolden));
        Form1& f = openResults();
        f.mnudel.click();
        if (c.pick)
            f.File1.clickName(0);
        person.boxes.clear();
        person.queueAnswer(c.answer);
        f.Command2.click();
        expectOnlyBox((c.pick ? kGolden : "") + "を削除しますか？", Buttons::OkCancel,
                      "ファイルの削除");
        EXPECT_EQ(listing(), c.left);
        EXPECT_EQ(f.File1.visible(), c.panelShown);
        EXPECT_EQ(f.Command2.visible(), c.panelShown);
        f.mnuback.click();
    }
}

TEST_F(ResultsFiles, ADeleteThatFailsIsTold) {
    writeBytes(kGolden, fixture(kGolden));
    Form1& f = openResults();
    f.mnudel.click();
    f.File1.clickName(0);
    // The file goes after its name was picked. The list still holds the name, so the question is
    // asked as usual and the deletion then fails.
    std::filesystem::remove(utf8Path(kGolden));
    // The first answer agrees to the deletion, the second closes the box that tells of the
    // failure.
    person.queueAnswer(Answer::Ok);
    person.queueAnswer(Answer::Ok);
    f.Command2.click();
    ASSERT_EQ(person.boxes.size(), 2u);
    EXPECT_EQ(person.boxes[1].text, kGolden + "を削除できませんでした。");
    EXPECT_EQ(person.boxes[1].caption, "Zelbrin");
    EXPECT_FALSE(f.File1.visible());
}

TEST_F(ResultsFiles, TheListShowsOnlyResultsFiles) {
    // The names cover both ends of the rule: "#" in front and .txt behind, in either case. The two
    // that fit are written in reverse order, so the list below also shows that they come out
    // sorted.
    for (const char* name :
         {"#b.txt", "#a.TXT", "$card.txt", "ropt.txt", "#c.htm", "11月24日ABC結果.htm"})
        writeBytes(name, "\"x\"\r\n");
    Form1& f = openResults();
    f.mnuload.click();
    EXPECT_EQ(f.File1.names(), (std::vector<std::string>{"#a.TXT", "#b.txt"}));
}

}  // namespace
