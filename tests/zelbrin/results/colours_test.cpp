/*
 * Checks how background and text colour entries act on both results windows and on ropt.txt, which
 * keeps the pair as two decimal numbers, background first. The tests put the file in a chosen
 * state, open the windows through openResults(), click entries and then compare the live colours
 * with the bytes on disk. Opening and the stored-colour entries read the file, while the fixed,
 * white and random entries write it. The file name is relative, so the tests share one working
 * directory with the program code they drive.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/random.h"
#include "common/record_file.h"
#include "tests/zelbrin/results/results_fixture.h"

namespace {

using zelbrin::Form1;

// Blue sits in the high byte and red in the low one. In ropt.txt the same value is decimal, so
// 0x00808000 is stored as 8421376.
constexpr BasicColour kGreen = 0x00808000;
constexpr BasicColour kGrey = 0x00404040;

class Colours : public ResultsTest {
  protected:
    // Every caption label of both windows shows `colour`, and Label2 keeps its own.
    void expectCaptions(BasicColour colour) {
        for (forms::Label* label : first().captionLabels())
            EXPECT_EQ(label->foreColour(), colour)
                << label->parentWindow()->name() << " Label1(" << label->index() << ")";
        // Label2 is not among the caption labels, so repainting those must leave it at the system
        // text colour.
        EXPECT_EQ(first().Label2.foreColour(), kSystemWindowText);
    }
    void expectBack(BasicColour colour) {
        EXPECT_EQ(first().backColour(), colour);
        EXPECT_EQ(second().backColour(), colour);
    }
    // The 24 champion marks.
    std::vector<forms::CheckBox*> marks() {
        std::vector<forms::CheckBox*> all;
        // Each of the two windows holds its own champ and champ2 arrays, so four arrays together
        // give two marks for each of the twelve bouts.
        for (auto* array : {&first().champ, &first().champ2, &second().champ, &second().champ2})
            for (forms::CheckBox* mark : array->all())
                all.push_back(mark);
        return all;
    }
    void expectMarks(BasicColour colour) {
        const std::vector<forms::CheckBox*> all = marks();
        // Without this count an empty or short list would pass the loop below unnoticed. A failure
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(all.size(), 24u);
        for (forms::CheckBox* mark : all)
            EXPECT_EQ(mark->backColour(), colour) << mark->name() << "(" << mark->index() << ")";
    }
    // The two numbers of ropt.txt.
    std::vector<BasicColour> stored() {
        auto reader = RecordReader::open("ropt.txt");
        EXPECT_TRUE(reader);
        std::vector<BasicColour> pair;
        // EXPECT_TRUE does not stop the helper, so the loop tests the reader again. An unreadable
        // item still takes its place in the list as -1, which keeps the later item in position.
        while (reader && !reader->atEnd())
            pair.push_back(static_cast<BasicColour>(reader->readInt32().value_or(-1)));
        return pair;
    }
};

TEST_F(Colours, OpeningTakesTheStoredPairWithMissingItemsAsBlack) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;
        BasicColour back, text;
    };
    // A missing item and an unreadable one differ: 13631488 alone gives back 0x00D00000 and text
    // 0, whereas words in place of numbers leave the designed green and white.
    const Case cases[] = {
        {"green and white", "8421376,16777215\r\n", kGreen, kWhite},
        {"short: the text colour is missing", "13631488\r\n", 0x00D00000, kBlack},
        {"no file", std::nullopt, kBlack, kBlack},
        {"not numbers: the design colours stay", "\"pink\",x\r\n", kGreen, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove("ropt.txt");
        if (c.bytes)
            writeBytes("ropt.txt", *c.bytes);
        openResults();
        expectBack(c.back);
        expectCaptions(c.text);
        expectMarks(kGrey);
        EXPECT_FALSE(second().visible());
        // Going back closes both windows, so the next case goes through a full opening and reads
        // its own file.
        first().mnuback.click();
    }
    EXPECT_TRUE(person.boxes.empty());
}

TEST_F(Colours, FixedAndWhiteEntriesWriteThePairAndPaintBothWindows) {
    struct Case {
        // A pointer to member lets the table name an entry before any window is open; it is bound
        // to the opened Form1 in the loop.
        forms::MenuItem Form1::*entry;
        const char* bytes;
        BasicColour back, text;
    };
    const Case cases[] = {
        {&Form1::mnublack, "0,255\r\n", kBlack, kRed},
        {&Form1::mnublue, "13631488,255\r\n", 0x00D00000, kRed},
        {&Form1::mnugreen, "8421376,255\r\n", kGreen, kRed},
        {&Form1::mnupink, "13421823,255\r\n", 0x00CCCCFF, kRed},
        {&Form1::mnufwhite, "16711680,16777215\r\n", 0x00FF0000, kWhite},
    };
    for (const Case& c : cases) {
        // Both starting numbers differ from what the entry under test writes in its own place. A
        // background entry must keep the 255, and mnufwhite must keep the 16711680, so a write
        // that lost the other half would show.
        writeBytes("ropt.txt", "16711680,255\r\n");
        Form1& f = openResults();
        SCOPED_TRACE((f.*c.entry).name());
        (f.*c.entry).click();
        EXPECT_EQ(readBytes("ropt.txt"), c.bytes);
        expectBack(c.back);
        expectCaptions(c.text);
        expectMarks(kGrey);
        f.mnuback.click();
    }
}

TEST_F(Colours, RandomEntriesDrawAfreshAndStoreWhatTheWindowsShow) {
    writeBytes("ropt.txt", "16711680,255\r\n");
    Form1& f = openResults();
    programRandom().seed(7);
    f.mnurnd.click();
    const BasicColour back = f.backColour();
    expectBack(back);
    expectCaptions(kRed);
    EXPECT_EQ(stored(), (std::vector<BasicColour>{back, kRed}));
    // A second source with the same seed yields the first colour that seed 7 would give. The
    // window's colour must differ from it.
    RandomSource unseeded(7);
    EXPECT_NE(back, randomColour(unseeded)) << "reseeded from the clock, not drawn on";

    f.mnufrnd.click();
    const BasicColour text = f.textColour();
    expectBack(back);
    expectCaptions(text);
    EXPECT_EQ(stored(), (std::vector<BasicColour>{back, text}));
    expectMarks(kGrey);
}

// Background 設定色 leaves the champion marks grey; text 設定色 gives them the back colour.
TEST_F(Colours, StoredColourEntriesReadTheFileAgain) {
    writeBytes("ropt.txt", "8421376,16777215\r\n");
    Form1& f = openResults();
    // The file changes after the windows have opened, so the new colours can only come from a
    // fresh read at the click.
    writeBytes("ropt.txt", "13421823,0\r\n");
    f.mnudefcolor.click();
    expectBack(0x00CCCCFF);
    expectCaptions(kBlack);
    expectMarks(kGrey);

    writeBytes("ropt.txt", "13631488,16777215\r\n");
    f.mnudeffcolor.click();
    expectBack(0x00D00000);
    expectCaptions(kWhite);
    expectMarks(0x00D00000);

    // A missing file reads as black for both colours, and reading must not create it.
    std::filesystem::remove("ropt.txt");
    f.mnudefcolor.click();
    expectBack(kBlack);
    expectCaptions(kBlack);
    EXPECT_FALSE(exists("ropt.txt"));

    // The background item is unreadable, so the black from the previous step stays, while 255
    // still turns the captions red.
    writeBytes("ropt.txt", "x,255\r\n");
    f.mnudeffcolor.click();
    expectBack(kBlack);
    expectCaptions(kRed);
    expectMarks(0x00D00000);  // a colour not read paints no mark
}

TEST_F(Colours, AnOptionsFileThatCannotBeWrittenStillLetsTheColourShow) {
    writeBytes("ropt.txt", "8421376,16777215\r\n");
    // With write permission gone the click cannot save. The windows must change all the same, the
    // old bytes must survive and no message box may appear.
    std::filesystem::permissions("ropt.txt", std::filesystem::perms::owner_read);
    Form1& f = openResults();
    f.mnublue.click();
    expectBack(0x00D00000);
    f.mnufrnd.click();
    EXPECT_NE(f.textColour(), kWhite);
    expectCaptions(f.textColour());
    EXPECT_EQ(readBytes("ropt.txt"), "8421376,16777215\r\n");
    EXPECT_TRUE(person.boxes.empty());
}

TEST_F(Colours, AColourChosenHereIsTheOneTheNextOpeningTakes) {
    Form1& f = openResults();
    f.mnupink.click();
    // The second click must keep the pink written by the first, or the reopened windows would not
    // show both choices.
    f.mnufwhite.click();
    f.mnuback.click();
    openResults();
    expectBack(0x00CCCCFF);
    expectCaptions(kWhite);
}

}  // namespace
