/*
 * Works the card window through its menus and checks the files it saves, loads and deletes in a
 * temporary folder, most closely against a golden card kept as a fixture. Control goes from a menu
 * item to the file list: a click on a name loads the card, or in delete mode merely picks it until
 * the delete button is pressed. The scripted person answers the message boxes from a queue, so an
 * answer has to be queued before the click that asks. Boxes and beeps add up over a test, and the
 * counts expected late in a test include the earlier steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/zelbrin/card/card_fixture.h"
#include "tests/zelbrin/card/golden_card.h"

using forms::Answer;
using forms::Buttons;
using zelbrin::CardSheet;
using zelbrin::Form3;

namespace {

// Background of a side marked as champion; a mark that was cleared leaves white instead.
constexpr BasicColour kChampion = 0x008888DD;
const std::string kGolden = kGoldenCardFile;

void expectShows(Form3& card, const CardSheet& s) {
    EXPECT_EQ(card.hiduke.text(), s.date);
    EXPECT_EQ(card.dantai.text(), s.organisation);
    EXPECT_EQ(card.taikai.text(), s.competition);
    EXPECT_EQ(card.kaijo.text(), s.venue);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const zelbrin::CardRow& row = s.rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(card.match(i).text(), row.match);
        EXPECT_EQ(card.winner(i).text(), row.sideA);
        EXPECT_EQ(card.loser(i).text(), row.sideB);
        EXPECT_EQ(card.champ(i).value(), row.champA);
        EXPECT_EQ(card.champ2(i).value(), row.champB);
    }
}

void expectLabels(Form3& card, BasicColour c) {
    for (int i = 0; i <= 30; ++i)
        EXPECT_EQ(card.Label1(i).foreColour(), c) << i;
}

}  // namespace

class CardFiles : public CardTest {
  protected:
    // ropt.txt is written before open(), which takes the starting colours from it. The colours
    // then set on the window differ from those, so a saved card shows whether it holds the
    // window's own colours.
    Form3& openWithGolden() {
        writeBytes("ropt.txt", "13631488,16777215\r\n");
        Form3& card = open();
        fill(card, goldenCard());
        card.setBackColour(0x00CCCCFF);
        card.setTextColour(kBlack);
        return card;
    }

    // The list is filled when the menu is clicked, so the file has to exist by then. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void load(Form3& card, const std::string& name) {
        card.mnuload.click();
        const auto& names = card.File1.names();
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name;
        card.File1.clickName(static_cast<int>(at - names.begin()));
    }

    // Counts the boxes since the list was last cleared, so it fits only the first box of a test or
    // one after a clear. The ASSERT returns before boxes[0] could be read from an empty list.
    void expectOneBox(const std::string& text, Buttons buttons, const std::string& caption) {
        ASSERT_EQ(person.boxes.size(), 1u);
        EXPECT_EQ(person.boxes[0].text, text);
        EXPECT_EQ(person.boxes[0].buttons, buttons);
        EXPECT_EQ(person.boxes[0].caption, caption);
    }
};

TEST_F(CardFiles, SavingWritesTheGoldenCardBeepsAndListsIt) {
    Form3& card = openWithGolden();
    // Leaves the list open in delete mode, with the delete button showing, so that the checks
    // below can see the save switch it back to the plain list.
    card.mnuload.click();
    card.mnudel.click();

    card.mnusave.click();

    EXPECT_EQ(readBytes(kGolden), fixture(kGolden));
    EXPECT_EQ(person.beeps, 1);
    EXPECT_EQ(person.announced, std::vector<std::string>{kGolden + " に記録しました"});
    EXPECT_TRUE(person.boxes.empty());
    EXPECT_FALSE(card.Command2.visible());
    EXPECT_TRUE(card.File1.visible());
    EXPECT_TRUE(card.Command1.visible());
    EXPECT_EQ(card.File1.names(), std::vector<std::string>{kGolden});
    // The colours of a card go into the card; the program's own colour file stays as it was.
    EXPECT_EQ(readBytes("ropt.txt"), "13631488,16777215\r\n");
}

TEST_F(CardFiles, ASecondSaveAsksAndCancelKeepsTheFileWhole) {
    // Its first item is not empty, so the save has to ask before it overwrites.
    writeBytes(kGolden, "\"old date\"\r\n");
    Form3& card = openWithGolden();

    person.queueAnswer(Answer::Cancel);
    card.mnusave.click();
    expectOneBox(kGolden + "を上書しますか？", Buttons::OkCancel, "ファイルの記録");
    EXPECT_EQ(readBytes(kGolden), "\"old date\"\r\n");
    EXPECT_EQ(person.beeps, 0);
    EXPECT_TRUE(person.announced.empty());

    person.queueAnswer(Answer::Ok);
    card.mnusave.click();
    // Two, because the box of the refused save is still counted.
    EXPECT_EQ(person.boxes.size(), 2u);
    EXPECT_EQ(readBytes(kGolden), fixture(kGolden));
    EXPECT_EQ(person.beeps, 1);
}

// Only a first item that is not empty counts as a card worth a question.
TEST_F(CardFiles, AFileWithAnEmptyFirstItemIsOverwrittenWithoutAQuestion) {
    struct Case {
        std::string old;
        bool asks;
    };
    // An empty quoted item and an empty file are overwritten without a question. The unquoted 12
    // counts as a first item that is not empty, so the save asks.
    for (const Case& c :
         {Case{"\"\",\"x\"\r\n", false}, Case{"", false}, Case{"12,\"x\"\r\n", true}}) {
        SCOPED_TRACE(c.old);
        // With no date and no organisation the file name shrinks to "$" and ".txt".
        writeBytes("$.txt", c.old);
        person.boxes.clear();
        Form3& card = open();
        if (c.asks)
            person.queueAnswer(Answer::Cancel);
        card.mnusave.click();
        EXPECT_EQ(person.boxes.size(), c.asks ? 1u : 0u);
        // Both ways in one check: after a question the Cancel keeps the old bytes, and without a
        // question they must have changed.
        EXPECT_EQ(readBytes("$.txt") == c.old, c.asks);
    }
}

TEST_F(CardFiles, LoadingTheGoldenCardShowsItsTextsMarksHighlightsAndColours) {
    writeBytes(kGolden, fixture(kGolden));
    writeBytes("ropt.txt", "13631488,16777215\r\n");
    Form3& card = open();
    card.haikei.setText("bg.jpg");
    card.mnuoff.click();
    // A mark that the golden card does not have, so the load must clear it and not merely add its
    // own.
    card.champ2(0).setValue(1);

    load(card, kGolden);

    expectShows(card, goldenCard());
    EXPECT_EQ(card.winner(0).backColour(), kChampion);
    EXPECT_EQ(card.loser(0).backColour(), kWhite) << "its mark was cleared by the load";
    EXPECT_EQ(card.loser(1).backColour(), kChampion);
    EXPECT_EQ(card.winner(11).backColour(), kChampion);
    EXPECT_EQ(card.loser(11).backColour(), kChampion);
    // A row without marks keeps the system colour; white appears only where a mark was taken away,
    // as on the losing side of row 0.
    EXPECT_EQ(card.winner(5).backColour(), kSystemWindowBackground);
    EXPECT_EQ(card.backColour(), 0x00CCCCFFu);
    expectLabels(card, kBlack);
    EXPECT_EQ(card.champ(0).backColour(), 0x00404040u);
    // The background picture is no part of a card, so the load leaves its text alone.
    EXPECT_EQ(card.haikei.text(), "bg.jpg");
    EXPECT_EQ(card.cent, 0);
    EXPECT_FALSE(card.File1.visible());
    EXPECT_FALSE(card.Command1.visible());
    EXPECT_EQ(readBytes("ropt.txt"), "13631488,16777215\r\n");
    EXPECT_TRUE(person.boxes.empty());
}

TEST_F(CardFiles, ACardSavedInOneRunLoadsInTheNext) {
    Form3& card = openWithGolden();
    card.mnusave.click();
    card.mnuback2.click();

    Form3& again = open();
    load(again, kGolden);
    expectShows(again, goldenCard());
    EXPECT_EQ(again.backColour(), 0x00CCCCFFu);
}

// Marks and colours that do not fit are skipped one by one; what follows still loads.
TEST_F(CardFiles, ItemsThatDoNotFitKeepWhatTheWindowShows) {
    // Items run as in a saved card: four heading texts, twelve rows of three texts and two marks,
    // then background and text colour, 66 in all. Row 0 has the marks 7 and x, which do not fit;
    // the 2 and 1 of row 1 do.
    std::string bytes = "\"d\",\"o\",\"c\",\"v\",\"m\",\"a\",\"b\",7,x";
    bytes += ",\"m2\",\"a2\",\"b2\",2,1";
    for (int i = 2; i < 12; ++i)
        bytes += ",\"\",\"\",\"\",0,0";
    // 16777216 is 0x1000000, one above the highest colour 0xFFFFFF, and is skipped; 255 fits and
    // is taken.
    bytes += ",16777216,255\r\n";
    writeBytes("$bad.txt", bytes);
    writeBytes("ropt.txt", "13631488,16777215\r\n");
    Form3& card = open();
    // Set to 1 beforehand, so that a mark that was kept can be told from one loaded as 0.
    card.champ(0).setValue(1);
    card.champ2(0).setValue(1);

    load(card, "$bad.txt");

    EXPECT_EQ(card.champ(0).value(), 1);
    EXPECT_EQ(card.champ2(0).value(), 1);
    EXPECT_EQ(card.winner(0).backColour(), kChampion);
    EXPECT_EQ(card.winner(0).text(), "a");
    EXPECT_EQ(card.champ(1).value(), 2);
    EXPECT_EQ(card.winner(1).backColour(), kWhite) << "greyed is no champion";
    EXPECT_EQ(card.champ2(1).value(), 1);
    EXPECT_EQ(card.loser(1).text(), "b2");
    // The background from ropt.txt is still there: 13631488 is 0xD00000.
    EXPECT_EQ(card.backColour(), 0x00D00000u);
    expectLabels(card, 255);
}

// Mend: a listed file that has gone leaves the card exactly as it was, and says so.
TEST_F(CardFiles, AListedFileThatHasGoneIsToldAndChangesNothing) {
    writeBytes(kGolden, fixture(kGolden));
    writeBytes("ropt.txt", "13631488,16777215\r\n");
    Form3& card = open();
    fill(card, {"mine", "", "", "", {}});
    card.champ(4).setValue(1);
    card.mnuload.click();
    // Removed after the list was read, so the name can still be clicked.
    std::filesystem::remove(utf8Path(kGolden));
    person.queueAnswer(Answer::Ok);

    card.File1.clickName(0);

    expectOneBox(kGolden + "を読み込めませんでした。", Buttons::Ok, "Zelbrin");
    EXPECT_EQ(card.hiduke.text(), "mine");
    EXPECT_EQ(card.champ(4).value(), 1);
    EXPECT_EQ(card.backColour(), 0x00D00000u);
    expectLabels(card, kWhite);
    // The list closes after a failed load just as after a good one.
    EXPECT_FALSE(card.File1.visible());
    EXPECT_FALSE(card.Command1.visible());
}

// Mend: a date or organisation that cannot be part of a file name writes nothing, says so,
// and gives no beep. 40 + 40 characters of three bytes make a name too long for its
// temporary file.
TEST_F(CardFiles, NamesThatCannotBeFilesAreRefusedBeforeAnythingElse) {
    // Should a slash in the date get through, "$2001/11/24ABC.txt" would lead into this folder;
    // the check that it is empty would show anything made there.
    std::filesystem::create_directory("$2001");
    std::string forty;
    // 40 characters of three bytes are 120 bytes; date and organisation together make 240, and
    // with "$" and ".txt" the name has 245.
    for (int i = 0; i < 40; ++i)
        forty += "団";
    const std::string unsafe = "はファイル名に使えない文字を含んでいます。";
    const struct {
        std::string date, organisation, why;
    } cases[] = {{"2001/11/24", "ABC", unsafe},
                 {"24", "A:B", unsafe},
                 {"24", "A*", unsafe},
                 {"1\t2", "", unsafe},
                 {"", "a\\b", unsafe},
                 {"", "<>", unsafe},
                 {forty, forty, "はファイル名として長すぎます。"}};
    for (const auto& [date, organisation, why] : cases) {
        SCOPED_TRACE(date + std::string("|") + organisation);
        Form3& card = open();
        // Delete mode shows the delete button, which a save that goes ahead hides. The button
        // still showing proves that the refusal came before the save touched the window.
        card.mnudel.click();
        card.hiduke.setText(date);
        card.dantai.setText(organisation);
        person.boxes.clear();
        person.queueAnswer(Answer::Ok);
        card.mnusave.click();
        expectOneBox("$" + date + organisation + ".txt" + why, Buttons::Ok, "Zelbrin");
        EXPECT_EQ(person.beeps, 0);
        EXPECT_TRUE(card.Command2.visible()) << "refused before the first step";
        EXPECT_TRUE(std::filesystem::is_empty("$2001"));
        EXPECT_EQ(listing(), std::vector<std::string>{"$2001"});
    }
}

// Mend: a write that fails is told, gives no beep and keeps the old file whole.
TEST_F(CardFiles, AFailedWriteIsToldAndKeepsTheOldFile) {
    writeBytes(kGolden, "\"old\"\r\n");
    // Only the file is read-only, not its folder. On POSIX a rename could still replace it, so the
    // save has to respect the mode of the old file itself.
    std::filesystem::permissions(utf8Path(kGolden), std::filesystem::perms::owner_read);
    Form3& card = openWithGolden();
    // Two answers: one for the overwrite question and one for the failure message.
    person.queueAnswer(Answer::Ok);
    person.queueAnswer(Answer::Ok);
    card.mnusave.click();
    ASSERT_EQ(person.boxes.size(), 2u);
    EXPECT_EQ(person.boxes[1].text, kGolden + "を書き込めませんでした。");
    EXPECT_EQ(person.boxes[1].buttons, Buttons::Ok);
    EXPECT_EQ(person.beeps, 0);
    EXPECT_EQ(readBytes(kGolden), "\"old\"\r\n");
}

TEST_F(CardFiles, DeleteAsksAndOnlyOkDeletesThePickedFile) {
    writeBytes("$A.txt", fixture(kGolden));
    writeBytes("$B.txt", fixture(kGolden));
    Form3& card = open();
    card.mnudel.click();
    // The list puts $A.txt first, so index 0 picks it.
    card.File1.clickName(0);
    EXPECT_EQ(card.hiduke.text(), "") << "picking to delete loads nothing";

    person.queueAnswer(Answer::Cancel);
    card.Command2.click();
    expectOneBox("$A.txtを削除しますか？", Buttons::OkCancel, "ファイルの削除");
    EXPECT_TRUE(exists("$A.txt"));
    // After Cancel the list and the button stay, so the second click below needs no new pick.
    EXPECT_TRUE(card.File1.visible());
    EXPECT_TRUE(card.Command2.visible());

    person.queueAnswer(Answer::Ok);
    card.Command2.click();
    EXPECT_FALSE(exists("$A.txt"));
    EXPECT_EQ(card.File1.names(), std::vector<std::string>{"$B.txt"});
    EXPECT_FALSE(card.File1.visible());
    EXPECT_FALSE(card.Command2.visible());
    EXPECT_EQ(person.boxes.size(), 2u);
}

// With no name picked OK deletes nothing and shows nothing more.
TEST_F(CardFiles, DeleteWithNothingPickedDeletesNothing) {
    writeBytes("$A.txt", "\"a\"\r\n");
    Form3& card = open();
    card.mnudel.click();
    person.queueAnswer(Answer::Ok);
    card.Command2.click();
    // With nothing picked, the question has no file name in front of it.
    expectOneBox("を削除しますか？", Buttons::OkCancel, "ファイルの削除");
    EXPECT_TRUE(exists("$A.txt"));
    EXPECT_FALSE(card.File1.visible());
}

// Mend: a delete that fails is told.
TEST_F(CardFiles, AFailedDeleteIsTold) {
    writeBytes("$A.txt", "\"a\"\r\n");
    Form3& card = open();
    card.mnudel.click();
    card.File1.clickName(0);
    // Gone between the pick and the click on the button, so the question still names it and the
    // delete then fails. The two answers below go to the question and to the failure message.
    std::filesystem::remove("$A.txt");
    person.queueAnswer(Answer::Ok);
    person.queueAnswer(Answer::Ok);
    card.Command2.click();
    ASSERT_EQ(person.boxes.size(), 2u);
    EXPECT_EQ(person.boxes[1].text, "$A.txtを削除できませんでした。");
    EXPECT_EQ(person.boxes[1].caption, "Zelbrin");
    EXPECT_EQ(person.beeps, 0);
    EXPECT_FALSE(card.File1.visible());
}
