/*
 * Tests the card's colour commands against ropt.txt, whose one line holds the background and then
 * the label colour as decimal numbers. Picking a colour changes the window and stores the pair,
 * while loading a card changes the window alone. The tests write the file, open the card, click
 * menu entries and compare the file's bytes with the background and the labels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/random.h"
#include "tests/zelbrin/card/card_fixture.h"

using zelbrin::Form3;

namespace {

// Covers all 31 labels, 0 to 30, so a command that misses a single one fails.
bool labelsAre(Form3& card, BasicColour c) {
    for (int i = 0; i <= 30; ++i)
        if (card.Label1(i).foreColour() != c)
            return false;
    return true;
}

// The controls no colour command may touch.
void expectUntouched(Form3& card) {
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(card.champ(i).backColour(), 0x00404040u) << i;
        EXPECT_EQ(card.champ2(i).backColour(), 0x00404040u) << i;
    }
    EXPECT_EQ(card.Label2.foreColour(), kSystemWindowText);
    EXPECT_EQ(card.Label2.backColour(), 0x00E0E0E0u);
    EXPECT_EQ(card.winner(0).backColour(), kSystemWindowBackground);
    EXPECT_EQ(card.haikei.backColour(), 0x00C0FFFFu);
}

// The line a pick should leave in ropt.txt: a background of 0x00CCCCFF with text 255 gives
// "13421823,255" and a line break.
std::string stored(BasicColour back, BasicColour text) {
    return std::to_string(back) + "," + std::to_string(text) + "\r\n";
}

}  // namespace

using CardColours = CardTest;

TEST_F(CardColours, FixedBackgroundsAreStoredWithTheLabelColour) {
    struct Case {
        // A pointer to member, because the card comes from open() inside the loop and the entry is
        // then chosen on it.
        forms::MenuItem Form3::*entry;
        BasicColour back;
        const char* file;
    };
    const Case cases[] = {
        {&Form3::mnublack, kBlack, "0,16777215\r\n"},
        {&Form3::mnublue, 0x00D00000, "13631488,16777215\r\n"},
        {&Form3::mnugreen, 0x00808000, "8421376,16777215\r\n"},
        {&Form3::mnupink, 0x00CCCCFF, "13421823,16777215\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The starting background, 255, is none of the four results, so a command that stores
        // nothing cannot pass.
        writeBytes("ropt.txt", "255,16777215\r\n");
        Form3& card = open();
        (card.*c.entry).click();
        EXPECT_EQ(readBytes("ropt.txt"), c.file);
        EXPECT_EQ(card.backColour(), c.back);
        EXPECT_TRUE(labelsAre(card, kWhite));
        expectUntouched(card);
    }
}

TEST_F(CardColours, WhiteTextKeepsTheBackColour) {
    writeBytes("ropt.txt", "13421823,0\r\n");
    Form3& card = open();
    card.mnufcwhite.click();
    EXPECT_EQ(readBytes("ropt.txt"), "13421823,16777215\r\n");
    EXPECT_TRUE(labelsAre(card, kWhite));
    EXPECT_EQ(card.backColour(), 0x00CCCCFFu);
    expectUntouched(card);
}

TEST_F(CardColours, RandomPicksStoreTheNewColourBesideTheOtherOne) {
    // The two numbers differ, so a pick that swapped them or overwrote the wrong one would show.
    writeBytes("ropt.txt", "13421823,255\r\n");
    Form3& card = open();

    card.mnubgrnd.click();
    // The pick is random, so the expected value is read from the window. The test proves that
    // window and file agree, not which colour came up.
    const BasicColour back = card.backColour();
    EXPECT_EQ(readBytes("ropt.txt"), stored(back, 255));
    EXPECT_TRUE(labelsAre(card, 255));

    card.mnufcrnd.click();
    const BasicColour text = card.Label1(0).foreColour();
    EXPECT_TRUE(labelsAre(card, text)) << "all 31 share the new colour";
    EXPECT_EQ(readBytes("ropt.txt"), stored(back, text));
    EXPECT_EQ(card.backColour(), back);
    expectUntouched(card);
}

TEST_F(CardColours, StoredColoursComeBackAfterALoadAndTheCardStays) {
    writeBytes("ropt.txt", "13631488,16777215\r\n");
    // The card file stops after three fields, so loading it turns both colours black. The colours
    // seen after the click must then come from ropt.txt.
    writeBytes("$d.txt", "\"d\",\"\",\"Cup\"\r\n");
    // Either entry brings back both the background and the text colour, so both go through the
    // same checks.
    for (forms::MenuItem Form3::*entry : {&Form3::mnudefcolor, &Form3::mnudeffcolor}) {
        Form3& card = open();
        card.mnuload.click();
        card.File1.clickName(0);
        ASSERT_EQ(card.backColour(), kBlack) << "a short card file loads black";
        ASSERT_TRUE(labelsAre(card, kBlack));
        EXPECT_EQ(readBytes("ropt.txt"), "13631488,16777215\r\n") << "loading stores nothing";

        (card.*entry).click();
        EXPECT_EQ(card.backColour(), 0x00D00000u);
        EXPECT_TRUE(labelsAre(card, kWhite));
        EXPECT_EQ(card.hiduke.text(), "d");
        EXPECT_EQ(card.taikai.text(), "Cup");
        expectUntouched(card);
    }
}

// Without a readable ropt.txt each colour not read becomes black, as at opening.
TEST_F(CardColours, StoredColoursWithoutAFileApplyBlack) {
    writeBytes("ropt.txt", "13631488,255\r\n");
    Form3& card = open();
    card.hiduke.setText("kept");
    // Removed after opening, when the card has already read 13631488,255. Black then shows that
    // the command reads the file again and does not reuse the earlier pair.
    std::filesystem::remove("ropt.txt");
    card.mnudefcolor.click();
    EXPECT_EQ(card.backColour(), kBlack);
    EXPECT_TRUE(labelsAre(card, kBlack));
    EXPECT_EQ(card.hiduke.text(), "kept");
    EXPECT_FALSE(exists("ropt.txt"));

    // With the background alone in the file, each colour is judged by itself: 13631488 is applied
    // as 0x00D00000 and the missing text colour becomes black.
    writeBytes("ropt.txt", "13631488\r\n");
    card.mnudeffcolor.click();
    EXPECT_EQ(card.backColour(), 0x00D00000u);
    EXPECT_TRUE(labelsAre(card, kBlack));
}

// A colour file that cannot be replaced keeps its bytes; the colour still shows.
TEST_F(CardColours, AReadOnlyColourFileKeepsItsPairAndTheWindowShowsThePick) {
    writeBytes("ropt.txt", "0,16777215\r\n");
    // The owner can still read the file, so the card opens with the stored pair and just the later
    // writes are refused.
    std::filesystem::permissions("ropt.txt", std::filesystem::perms::owner_read);
    Form3& card = open();
    card.mnupink.click();
    card.mnufcrnd.click();
    // The text pick came after a store that failed. Had it taken the background from ropt.txt
    // again, this would be 0 and not the pink.
    EXPECT_EQ(card.backColour(), 0x00CCCCFFu);
    EXPECT_EQ(readBytes("ropt.txt"), "0,16777215\r\n");
    EXPECT_TRUE(person.boxes.empty());
    EXPECT_TRUE(card.isOpen());
}
