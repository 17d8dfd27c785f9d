#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zelbrin/card/card_fixture.h"

using zelbrin::CardSheet;
using zelbrin::Form3;

namespace {

struct PageCase {
    const char* fixture;
    CardSheet sheet;
    BasicColour back, text;
    std::string picture;
    std::int16_t cent, shc;
};

CardSheet example() {
    CardSheet s{"2001.11.24", "ABC", "Cup", "", {}};
    s.rows[0] = {"Opening", "Red", "Blue", 1, 0};
    return s;
}

CardSheet withBout12() {
    CardSheet s = example();
    s.rows[11] = {"Main", "X", "Y", 0, 0};
    return s;
}

// A venue of spaces is not empty, so the heading names it.
CardSheet spacedVenue() {
    CardSheet s = example();
    s.venue = "  ";
    return s;
}

CardSheet sides() {
    CardSheet s{"12月1日", "青空", "冬の陣", "", {}};
    s.rows[0] = {"開幕戦", "選手A", "選手B", 1, 1};
    s.rows[1] = {"\u3000", "赤コーナー\r\n代表", "", 0, 0};
    s.rows[2] = {"幻の試合", "\u3000 ", "選手C", 1, 1};
    s.rows[3] = {"", "選手D", "  ", 2, 2};
    s.rows[10] = {"セミ<b>決勝</b>", "E", "F", 0, 0};
    return s;
}

CardSheet onlyBout12() {
    CardSheet s{"2001.11.24", "\u3000", "Cup", "Hall", {}};
    s.rows[11] = {"メイン", "X", "Y", 1, 0};
    return s;
}

const PageCase kPages[] = {
    {"example.htm", example(), 0x00808000, kWhite, "", -1, 0},
    {"example-white.htm", example(), 0x00808000, kWhite, "", -1, -1},
    {"example-bout12.htm", withBout12(), 0x00808000, kWhite, "", -1, 0},
    {"spaced-venue.htm", spacedVenue(), 0x00808000, kWhite, "", -1, 0},
    // Both marks, a greyed pair, blank side A, empty and spaced side B, a multi-line side,
    // a blank name and HTML left as typed.
    {"sides.htm", sides(), kBlack, 0x000000FF, "bg.jpg", -1, 0},
    // Organisation of a wide space, venue, centring off, white bouts, only the last bout.
    {"plain.htm", onlyBout12(), 0x00CCCCFF, kWhite, "", 0, -1},
};

}  // namespace

using CardPage = CardTest;

TEST_F(CardPage, PagesMatchTheirGoldenBytes) {
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.fixture);
        Form3& card = open();
        fill(card, c.sheet);
        card.setBackColour(c.back);
        card.setTextColour(c.text);
        card.haikei.setText(c.picture);
        card.cent = c.cent;
        card.shc = c.shc;
        person.beeps = 0;

        card.mnuhtm.click();

        const std::string name = c.sheet.date + c.sheet.organisation + "試合.htm";
        EXPECT_EQ(readBytes(name), fixture(c.fixture));
        EXPECT_EQ(person.beeps, 2);
        EXPECT_EQ(card.htc, htmlColour(c.text));
        EXPECT_TRUE(person.boxes.empty());
    }
}

TEST_F(CardPage, TheCommandChangesNothingOnTheWindowAndReplacesTheOldPage) {
    Form3& card = open();
    fill(card, example());
    card.setBackColour(0x00808000);
    card.setTextColour(kWhite);
    writeBytes("2001.11.24ABC試合.htm", "an older page");
    card.mnuhtm.click();
    card.mnuhtm.click();
    EXPECT_EQ(readBytes("2001.11.24ABC試合.htm"), fixture("example.htm"));
    EXPECT_EQ(listing(), std::vector<std::string>{"2001.11.24ABC試合.htm"});
    EXPECT_EQ(person.beeps, 4);
    EXPECT_EQ(card.hiduke.text(), "2001.11.24");
    EXPECT_EQ(card.Label1(0).foreColour(), kWhite);
}

// Mend: a date typed with slashes names no page; the person is told and nothing beeps.
TEST_F(CardPage, ADateWithSlashesIsRefusedAndTheCardStays) {
    Form3& card = open();
    fill(card, example());
    card.hiduke.setText("2001/11/24");
    person.queueAnswer(forms::Answer::Ok);
    card.mnuhtm.click();
    ASSERT_EQ(person.boxes.size(), 1u);
    EXPECT_EQ(person.boxes[0].text,
              "2001/11/24ABC試合.htmはファイル名に使えない文字を含んでいます。");
    EXPECT_EQ(person.beeps, 0);
    EXPECT_TRUE(listing().empty());
    EXPECT_TRUE(card.isOpen());
    EXPECT_EQ(card.hiduke.text(), "2001/11/24");
}
