/*
 * Checks registering, loading and clearing of entrants, together with the two files behind them.
 * Register appends the name to the three lists, saves vornak.txt from the entry list and topt.txt
 * from the competition name, then empties the name box and updates the count. The tests prepare
 * files before the window opens, act through its controls, and compare exact bytes, since the
 * names are converted between UTF-8 in memory and code page 932 on disk. Calling open() again
 * stands for the next run of the program.
 */
#include <filesystem>
#include <ostream>

#include "tests/vornak/entry/entry_fixture.h"

namespace vornak {

namespace {

// 山田太郎, "Lee, Ann" and ｶﾀｶﾅ in code page 932, one quoted record each.
const Names kThree = {"山田太郎", "Lee, Ann", "ｶﾀｶﾅ"};
// The kanji take two bytes each and the half-width kana one, against three each in UTF-8, so names
// written without conversion would not match. The comma in the second name stays inside the quotes
// and does not split the record.
const std::string kThreeBytes =
    "\"\x8e\x52\x93\x63\x91\xbe\x98\x59\"\r\n"
    "\"Lee, Ann\"\r\n"
    "\"\xb6\xc0\xb6\xc5\"\r\n";
// 大会名
const std::string kTitleBytes = "\"\x91\xe5\x89\xef\x96\xbc\"\r\n";

using Register = EntryWindow;

TEST_F(Register, FirstStartWithoutFilesShowsNothing) {
    Form1& f = open();
    EXPECT_TRUE(f.List1.items().empty());
    EXPECT_TRUE(f.List2.items().empty());
    EXPECT_TRUE(f.List3.items().empty());
    EXPECT_EQ(f.Text2.text(), "");
    EXPECT_EQ(f.Label2.caption(), "0");
    EXPECT_EQ(desktop.beeps, 0);
    // Looking for the files at the start must not create them.
    EXPECT_TRUE(listing().empty());
}

TEST_F(Register, StartReadsEntrantsIntoAllThreeListsAndTheCompetitionName) {
    writeBytes("vornak.txt", kThreeBytes);
    writeBytes("topt.txt", kTitleBytes);
    Form1& f = open();
    EXPECT_EQ(f.List1.items(), kThree);
    EXPECT_EQ(f.List2.items(), kThree);
    EXPECT_EQ(f.List3.items(), kThree);
    EXPECT_EQ(f.Text2.text(), "大会名");
    EXPECT_EQ(f.Label2.caption(), "3");
    EXPECT_EQ(f.List1.listIndex(), -1);
}

TEST_F(Register, WritesBothFilesByteExactAndReadiesTheNameBox) {
    Form1& f = open();
    // Register saves this text along with the entrants; nothing else in this test writes topt.txt.
    f.Text2.setText("大会名");
    for (const std::string& name : kThree)
        registerName(name);

    EXPECT_EQ(readBytes("vornak.txt"), kThreeBytes);
    EXPECT_EQ(readBytes("topt.txt"), kTitleBytes);
    EXPECT_EQ(f.List1.items(), kThree);
    EXPECT_EQ(f.List2.items(), kThree);
    EXPECT_EQ(f.List3.items(), kThree);
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_EQ(desktop.focused, &f.Text1);
    EXPECT_EQ(f.Label2.caption(), "3");
    EXPECT_EQ(desktop.beeps, 0);
    EXPECT_TRUE(desktop.boxes.empty());
    // Also shows that saving leaves no other file behind.
    EXPECT_EQ(listing(), (Names{"topt.txt", "vornak.txt"}));
    // a screen reader is told each name and the new count
    EXPECT_EQ(desktop.announced,
              (Names{"山田太郎 を登録しました 登録者数 1", "Lee, Ann を登録しました 登録者数 2",
                     "ｶﾀｶﾅ を登録しました 登録者数 3"}));
}

TEST_F(Register, RegisteredNamesComeBackNextRun) {
    open();
    form->Text2.setText("大会名");
    for (const std::string& name : kThree)
        registerName(name);

    // Assigning the new window to form destroys the first one, which is why the test keeps no
    // reference to it. What the new window shows was read back from the files.
    Form1& next = open();
    EXPECT_EQ(next.List1.items(), kThree);
    EXPECT_EQ(next.List2.items(), kThree);
    EXPECT_EQ(next.List3.items(), kThree);
    EXPECT_EQ(next.Text2.text(), "大会名");
    EXPECT_EQ(next.Label2.caption(), "3");
}

TEST_F(Register, EmptyCompetitionNameIsSavedAsEmptyText) {
    open();
    registerName("a");
    // An empty name still gives a record of two quotes, not an empty or absent file.
    EXPECT_EQ(readBytes("topt.txt"), "\"\"\r\n");
}

TEST_F(Register, EmptyNameBoxOnlyBeepsEvenAtTheLimit) {
    // At 32 both refusals could apply. The empty box is looked at first, so there is a beep but no
    // limit message, and no answer needs to be queued.
    for (int entries : {0, 32}) {
        SCOPED_TRACE(entries);
        // The desktop outlives the window of each round, so its count has to be reset.
        desktop.beeps = 0;
        Form1& f = openWith(numbered(entries));
        const std::string before = readBytes("vornak.txt");
        f.Text2.setText("changed");
        f.Command1.click();
        EXPECT_EQ(desktop.beeps, 1);
        EXPECT_TRUE(desktop.boxes.empty());
        EXPECT_TRUE(desktop.announced.empty());
        EXPECT_EQ(f.List1.count(), entries);
        EXPECT_EQ(f.List3.count(), entries);
        EXPECT_EQ(readBytes("vornak.txt"), before);
        // The changed competition name is not saved either: the refusal comes before both files
        // are written.
        EXPECT_FALSE(exists("topt.txt"));
    }
}

// Only the empty text is refused; a name of spaces is a name.
TEST_F(Register, NameOfSpacesIsRegistered) {
    Form1& f = open();
    registerName(" ");
    registerName("\u3000\u3000");
    EXPECT_EQ(f.List1.items(), (Names{" ", "\u3000\u3000"}));
    // U+3000 is the byte pair 81 40 in code page 932, so the two wide spaces take four bytes.
    // Neither name is trimmed.
    EXPECT_EQ(readBytes("vornak.txt"), "\" \"\r\n\"\x81\x40\x81\x40\"\r\n");
    EXPECT_EQ(desktop.beeps, 0);
}

TEST_F(Register, ThirtySecondNameIsTakenAndTheNextRefusedWithTheMessage) {
    Form1& f = openWith(numbered(31));
    registerName("n32");
    EXPECT_EQ(f.Label2.caption(), "32");
    EXPECT_EQ(readBytes("vornak.txt"), entrantBytes(numbered(32)));
    EXPECT_EQ(desktop.beeps, 0);

    desktop.queueAnswer(forms::Answer::Ok);
    f.Text2.setText("not saved");
    registerName("n33");
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, "登録は３２人までです。");
    EXPECT_EQ(desktop.announced, Names{"n32 を登録しました 登録者数 32"});
    EXPECT_EQ(desktop.boxes[0].caption, "Vornak");
    EXPECT_EQ(desktop.boxes[0].buttons, forms::Buttons::Ok);
    EXPECT_EQ(desktop.beeps, 1);
    // A refused name stays in the box, whereas an accepted one empties it.
    EXPECT_EQ(f.Text1.text(), "n33");
    EXPECT_EQ(f.List1.items(), numbered(32));
    EXPECT_EQ(f.List2.count(), 32);
    EXPECT_EQ(f.List3.count(), 32);
    EXPECT_EQ(f.Label2.caption(), "32");
    EXPECT_EQ(readBytes("vornak.txt"), entrantBytes(numbered(32)));
    // This record was written with the 32nd name, while the competition name was still empty. The
    // refused click did not save the later text.
    EXPECT_EQ(readBytes("topt.txt"), "\"\"\r\n");
}

// A file nobody may write: the old bytes stay, the person is told, the rest goes on.
struct ReadOnlyCase {
    const char* readOnly;
    const char* message;
};
void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.readOnly << " read-only";
}

class RegisterReadOnly : public EntryWindow, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(RegisterReadOnly, KeepsTheOldFileTellsAndGoesOn) {
    const std::string oldBytes = "\"old\"\r\n";
    writeBytes(GetParam().readOnly, oldBytes);
    // The mode bars writing but not reading, so the window still loads the old content below.
    std::filesystem::permissions(GetParam().readOnly, std::filesystem::perms(0444));
    Form1& f = open();
    f.Text2.setText("title");
    desktop.queueAnswer(forms::Answer::Ok);

    registerName("new");

    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, GetParam().message);
    EXPECT_EQ(desktop.boxes[0].caption, "Vornak");
    EXPECT_EQ(desktop.boxes[0].buttons, forms::Buttons::Ok);
    EXPECT_EQ(readBytes(GetParam().readOnly), oldBytes);
    // A failed save of one file must not keep the other from being written, so the check is made
    // on whichever of the two is writable. In the topt.txt case no vornak.txt existed before,
    // hence the single record.
    const bool entrantsWritable = std::string(GetParam().readOnly) != "vornak.txt";
    if (entrantsWritable) {
        EXPECT_EQ(readBytes("vornak.txt"), "\"new\"\r\n");
    } else {
        EXPECT_EQ(readBytes("topt.txt"), "\"title\"\r\n");
    }
    EXPECT_EQ(f.List1.items().back(), "new");
    EXPECT_EQ(f.List3.items().back(), "new");
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_EQ(desktop.focused, &f.Text1);
    // The lists take the name even when the save fails: with vornak.txt read-only the count is 2,
    // for old and new; with topt.txt read-only it is 1.
    EXPECT_EQ(f.Label2.caption(), std::to_string(f.List1.count()));
    EXPECT_EQ(desktop.beeps, 0);
    EXPECT_EQ(listing().size(), 2u) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(
    EachFile, RegisterReadOnly,
    ::testing::Values(ReadOnlyCase{"vornak.txt", "vornak.txtを書き込めませんでした。"},
                      ReadOnlyCase{"topt.txt", "topt.txtを書き込めませんでした。"}),
    [](const auto& info) {
        // The part before the dot serves as the case name, since a dot is not allowed there:
        // vornak.txt gives vornak.
        const std::string file = info.param.readOnly;
        return file.substr(0, file.find('.'));
    });

TEST_F(Register, ClearEmptiesTheEntryListsOnly) {
    Form1& f = openWith({"a", "b"});
    // Written after the window has loaded, so the file and the text box hold different values.
    // Clearing must neither save the one nor reload the other.
    writeBytes("topt.txt", "\"t\"\r\n");
    f.Text2.setText("edited");
    f.ClearEntrants();
    EXPECT_TRUE(f.List1.items().empty());
    EXPECT_TRUE(f.List2.items().empty());
    EXPECT_EQ(f.List3.items(), (Names{"a", "b"}));
    EXPECT_EQ(f.Label2.caption(), "0");
    EXPECT_EQ(f.Text2.text(), "edited");
    EXPECT_EQ(readBytes("vornak.txt"), entrantBytes({"a", "b"}));
    EXPECT_EQ(readBytes("topt.txt"), "\"t\"\r\n");
    EXPECT_EQ(desktop.beeps, 0);
}

TEST_F(Register, AfterClearARegisterRewritesTheFileWithTheNewNameOnly) {
    Form1& f = openWith({"a", "b"});
    f.Command2.click();
    registerName("c");
    EXPECT_EQ(f.List1.items(), Names{"c"});
    EXPECT_EQ(f.List2.items(), Names{"c"});
    // Clearing left the drawn-order list alone, so c goes behind the old names there, while the
    // file follows the entry list and holds only c.
    EXPECT_EQ(f.List3.items(), (Names{"a", "b", "c"}));
    EXPECT_EQ(f.Label2.caption(), "1");
    EXPECT_EQ(readBytes("vornak.txt"), entrantBytes({"c"}));
}

TEST_F(Register, ClearedNamesComeBackNextRun) {
    openWith({"a", "b"});
    // Clearing changes only what is in memory. Until the next save the file keeps the old names,
    // and a new start loads them again.
    form->Command2.click();
    Form1& next = open();
    EXPECT_EQ(next.List1.items(), (Names{"a", "b"}));
    EXPECT_EQ(next.Label2.caption(), "2");
}

}  // namespace

}  // namespace vornak
