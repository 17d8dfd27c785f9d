/*
 * Checks the card's text format in both directions: a sheet turned into a record and CP932 bytes,
 * and text parsed back into a LoadedCard. The golden card and its fixture pin both ends, while
 * short hand-built texts cover items that are out of range or absent. No window is involved; the
 * text goes straight through RecordReader and readCard.
 */
#include "zelbrin/card/card_file_format.h"

#include <gtest/gtest.h>

#include <string>

#include "common/codepage.h"
#include "tests/zelbrin/card/golden_card.h"

using zelbrin::CardSheet;
using zelbrin::LoadedCard;

namespace {

LoadedCard read(const std::string& utf8) {
    RecordReader reader(utf8);
    return zelbrin::readCard(reader);
}

// Each bout is three empty strings and two zero marks, with a leading comma so that it can follow
// the first bout's items.
std::string blankBouts(int count) {
    std::string items;
    for (int i = 0; i < count; ++i)
        items += ",\"\",\"\",\"\",0,0";
    return items;
}

}  // namespace

TEST(CardFileFormat, TheGoldenCardIsWrittenAsItsFixture) {
    const CardSheet card = goldenCard();
    EXPECT_EQ(zelbrin::cardFileName(card), "$2001.11.24ABC.txt");
    const Record record = zelbrin::cardRecord(card, 0x00CCCCFF, kBlack);
    // 4 heading items, 12 bouts of 5 items and 2 colours give 4 + 60 + 2 = 66.
    EXPECT_EQ(record.size(), 66u);
    EXPECT_EQ(cp932::encode(formatRecord(record)), cardFixture(kGoldenCardFile));
}

TEST(CardFileFormat, TheFixtureReadsBackWithItsLineBreaksAndCommas) {
    const LoadedCard card = read(cp932::decode(cardFixture(kGoldenCardFile)));
    const CardSheet want = goldenCard();
    EXPECT_EQ(card.date, want.date);
    EXPECT_EQ(card.organisation, want.organisation);
    EXPECT_EQ(card.competition, want.competition);
    EXPECT_EQ(card.venue, want.venue);
    for (std::size_t i = 0; i < want.rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(card.rows[i].match, want.rows[i].match);
        EXPECT_EQ(card.rows[i].sideA, want.rows[i].sideA);
        EXPECT_EQ(card.rows[i].sideB, want.rows[i].sideB);
        EXPECT_EQ(card.rows[i].champA, want.rows[i].champA);
        EXPECT_EQ(card.rows[i].champB, want.rows[i].champB);
    }
    EXPECT_EQ(card.back, 0x00CCCCFFu);
    EXPECT_EQ(card.text, kBlack);
}

TEST(CardFileFormat, ItemsThatDoNotFitAreNothingAndMissingOnesAreEmptyOrBlack) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<int> champA, champB;
        std::optional<BasicColour> back, text_;
    };
    // These are the 4 heading items and the first bout's name and sides. Two marks and 11 blank
    // bouts must follow before the colours, because items are told apart only by position.
    const std::string head = "\"d\",\"o\",\"c\",\"v\",\"m\",\"a\",\"b\"";
    // A rejected item is nullopt, an absent one 0 or black. 16777215 is 0xFFFFFF, the highest
    // plain colour, and 16777216 is one past it. The system colour -2147483643 is accepted
    // although it is negative; -1 is not.
    const Case cases[] = {
        {"greyed marks", head + ",2,2" + blankBouts(11) + ",255,16777215\r\n", 2, 2, 255, kWhite},
        {"marks out of range or no number", head + ",3,x" + blankBouts(11) + ",-1,16777216\r\n",
         std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"desktop colours and a word", head + ",-1,1" + blankBouts(11) + ",-2147483643,red\r\n",
         std::nullopt, 1, kSystemWindowBackground, std::nullopt},
        {"ends after side B", head + "\r\n", 0, 0, kBlack, kBlack},
        {"ends after the back colour", head + ",1,0" + blankBouts(11) + ",255\r\n", 1, 0, 255,
         kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadedCard card = read(c.text);
        EXPECT_EQ(card.rows[0].sideB, "b");
        EXPECT_EQ(card.rows[0].champA, c.champA);
        EXPECT_EQ(card.rows[0].champB, c.champB);
        EXPECT_EQ(card.back, c.back);
        EXPECT_EQ(card.text, c.text_);
    }

    const LoadedCard empty = read("");
    EXPECT_EQ(empty.date, "");
    EXPECT_EQ(empty.rows[11].sideB, "");
    EXPECT_EQ(empty.rows[11].champB, 0);
    EXPECT_EQ(empty.back, kBlack);
}
