/*
 * Pins the conversion between code page 932 bytes and UTF-8, in both directions. A table covers
 * single characters and broken input, with each row marked for the directions in which it holds.
 * Further tests tie canHold and heldAs to the same rule: a character counts as held when its bytes
 * read back as that character. The last tests use long inputs, where a character may straddle the
 * boundary between two pieces of the converter's work.
 */
#include "common/codepage.h"

#include <gtest/gtest.h>

namespace {

// One-way rows exist because the mapping is not one to one: bytes FA 40 and EE EF both decode to
// U+2170, but encoding it gives only FA 40.
enum Way { Both, DecodeOnly, EncodeOnly };

struct CodepageCase {
    const char* name;
    std::string bytes;
    std::string utf8;
    Way way;
};

// Some literals are split in two because a hex escape swallows every hex digit after it: "\x80"
// followed directly by "a" would be read as one longer escape.
const CodepageCase kCodepageCases[] = {
    {"backslash stays backslash", "\x5c", "\\", Both},
    {"tilde stays tilde", "\x7e", "~", Both},
    {"wave dash is fullwidth tilde", "\x81\x60", "\xef\xbd\x9e", Both},
    {"halfwidth katakana a", "\xb1", "\xef\xbd\xb1", Both},
    {"circled digit one", "\x87\x40", "\xe2\x91\xa0", Both},
    {"small roman numeral one", "\xfa\x40", "\xe2\x85\xb0", Both},
    {"hiragana a", "\x82\xa0", "\xe3\x81\x82", Both},
    {"trail bytes 0x5C and 0x7C", "\x83\x5c\x95\x5c\x81\x7c",
     "\xe3\x82\xbd\xe8\xa1\xa8\xef\xbc\x8d", Both},
    {"date text",
     "11\x8c\x8e"
     "24\x93\xfa",
     "11\xe6\x9c\x88"
     "24\xe6\x97\xa5",
     Both},
    {"0x80", "\x80", "\xc2\x80", Both},
    {"0xA0", "\xa0", "\xef\xa3\xb0", Both},
    {"0xFD to 0xFF", "\xfd\xfe\xff", "\xef\xa3\xb1\xef\xa3\xb2\xef\xa3\xb3", Both},
    {"0xFD after a lead byte", "\x81\xfd", "\xef\xbf\xbd\xef\xa3\xb1", DecodeOnly},
    {"invalid pair keeps the ASCII byte", "\x81\x20\x82\xa0", "\xef\xbf\xbd \xe3\x81\x82",
     DecodeOnly},
    {"invalid pair before a quote", "\x81\x22,", "\xef\xbf\xbd\",", DecodeOnly},
    {"unassigned lead byte before an ASCII byte", "\x85\x40", "\xef\xbf\xbd@", DecodeOnly},
    {"unassigned pair is one character",
     "\x85\x80"
     "a",
     "\xef\xbf\xbd"
     "a",
     DecodeOnly},
    {"lone lead byte at the end", "a\x82", "a\xef\xbf\xbd", DecodeOnly},
    {"duplicate of small roman numeral one", "\xee\xef", "\xe2\x85\xb0", DecodeOnly},
    {"emoji becomes question mark", "a?b",
     "a\xf0\x9f\x98\x80"
     "b",
     EncodeOnly},
    {"replacement character becomes question mark", "?", "\xef\xbf\xbd", EncodeOnly},
    {"broken UTF-8 becomes question mark", "?a",
     "\xff"
     "a",
     EncodeOnly},
    {"overlong form of U+F8F0 is broken UTF-8", "????", "\xf0\x8f\xa3\xb0", EncodeOnly},
    {"yen sign is written as 0x5C", "\x5c", "\xc2\xa5", EncodeOnly},
};

TEST(Codepage, DecodesAndEncodesTheTable) {
    for (const auto& c : kCodepageCases) {
        SCOPED_TRACE(c.name);
        if (c.way != EncodeOnly) {
            EXPECT_EQ(cp932::decode(c.bytes), c.utf8);
        }
        if (c.way != DecodeOnly) {
            EXPECT_EQ(cp932::encode(c.utf8), c.bytes);
        }
    }
}

TEST(Codepage, HoldsOnlyWhatReadsBackUnchanged) {
    // U+00A5 is not held although encode accepts it: it is written as 0x5C, which reads back as a
    // backslash. 0xD800 is a surrogate and 0x110000 lies past the end of Unicode, so neither is a
    // character.
    const struct {
        char32_t codePoint;
        bool held;
    } cases[] = {
        {U'A', true},     {U'\\', true},   {0x3042, true},    {0xFF5E, true},  {0x2460, true},
        {0x0080, true},   {0xF8F0, true},  {0xF8F3, true},    {0x00A5, false}, {0xFFFD, false},
        {0x1F600, false}, {0xD800, false}, {0x110000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.codePoint));
        EXPECT_EQ(cp932::canHold(c.codePoint), c.held);
    }
    EXPECT_TRUE(
        cp932::canHold("\xe7\xac\xac"
                       "1\xe8\xa9\xa6\xe5\x90\x88 Aoki, Baba"));
    EXPECT_FALSE(cp932::canHold("ok \xf0\x9f\x98\x80"));
    EXPECT_FALSE(cp932::canHold("\xff"));
}

// A character of the Basic Multilingual Plane from U+0800 up, in UTF-8.
std::string utf8Of(char32_t c) {
    // For U+3042 the three parts are 3, 1 and 2, which gives the bytes E3 81 82.
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

// A character input methods type for a code page 932 character is kept as the one its bytes
// read back as; others stay themselves or, when code page 932 cannot hold them, go.
TEST(Codepage, TypedNeighboursAreKeptAsWhatTheirBytesReadBackAs) {
    const struct {
        char32_t typed;
        const char* bytes;
    } neighbours[] = {
        {0x301C, "\x81\x60"}, {0x2212, "\x81\x7c"}, {0x2016, "\x81\x61"}, {0x00A2, "\x81\x91"},
        {0x00A3, "\x81\x92"}, {0x00AC, "\x81\xca"}, {0x2014, "\x81\x5c"},
    };
    for (const auto& n : neighbours) {
        SCOPED_TRACE(static_cast<unsigned>(n.typed));
        // U+301C, for example, becomes U+FF5E, because 81 60 decodes to that. The held form must
        // encode to the same bytes and must map to itself when asked again.
        const char32_t held = cp932::heldAs(n.typed);
        EXPECT_EQ(utf8Of(held), cp932::decode(n.bytes));
        EXPECT_EQ(cp932::encode(utf8Of(held)), n.bytes);
        EXPECT_EQ(cp932::heldAs(held), held);
    }
    EXPECT_EQ(cp932::heldAs(U'a'), U'a');
    // Zero is the answer for a character that cannot be kept. U+00A5 gets it too, even though
    // encode would write a byte for it.
    EXPECT_EQ(cp932::heldAs(0x1F600), 0u);
    EXPECT_EQ(cp932::heldAs(0x00A5), 0u);
}

TEST(Codepage, LongTextWithBadBytesKeepsEveryGoodCharacter) {
    std::string bytes, expected;
    for (int i = 0; i < 5000; ++i) {
        // 0x85 cannot pair with the comma, so it alone becomes U+FFFD and the comma survives in
        // each round.
        bytes += "\x82\xa0\x85,";
        expected += "\xe3\x81\x82\xef\xbf\xbd,";
    }
    EXPECT_EQ(cp932::decode(bytes), expected);
    EXPECT_EQ(cp932::encode(cp932::decode("\x82\xa0\x83\x5c")), "\x82\xa0\x83\x5c");
}

TEST(Codepage, LongRunsKeepEveryCharacterWhereverItFalls) {
    // The leading letters move every later character by 0 to 3 bytes. That covers both alignments
    // of the two-byte characters and all three of the UTF-8 ones against any fixed boundary.
    for (int shift = 0; shift < 4; ++shift) {
        SCOPED_TRACE(shift);
        std::string bytes(static_cast<std::size_t>(shift), 'a');
        std::string utf8 = bytes;
        for (int i = 0; i < 6000; ++i) {
            bytes += "\x82\xa0";
            utf8 += "\xe3\x81\x82";
        }
        EXPECT_EQ(cp932::decode(bytes), utf8);
        EXPECT_EQ(cp932::encode(utf8), bytes);
        EXPECT_EQ(cp932::decode(bytes + "\x82"), utf8 + "\xef\xbf\xbd");
        EXPECT_EQ(cp932::encode(utf8 + "\xe3\x81"), bytes + "??");  // a ? for each byte
    }
}

TEST(Codepage, AFileOfBadBytesDecodesWhole) {
    // Unassigned pairs across many of the decoder's slices: each becomes one U+FFFD.
    // How the time grows with the size is measured by the code page benchmark.
    const std::string bytes(std::size_t{256} << 10, '\x85');
    const std::string text = cp932::decode(bytes);
    // 262144 bytes make 131072 pairs, and U+FFFD takes three bytes in UTF-8, so the text must be
    // 393216 bytes long.
    ASSERT_EQ(text.size(), bytes.size() / 2 * 3);
    EXPECT_EQ(text.find_first_not_of("\xef\xbf\xbd"), std::string::npos);
}

}  // namespace
