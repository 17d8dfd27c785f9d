/*
 * Checks record files from both ends: the exact bytes that writing produces and the items that
 * RecordReader hands back. Texts are written in quotes and integers without, with commas between
 * items and CR LF after each record. The program's strings are UTF-8 while the files hold
 * Shift_JIS, so Japanese samples appear in both encodings. The reader gives one item for each call
 * and passes over record ends, so the caller has to know the order and the types. The table near
 * the end feeds the reader from memory, one reading rule to a row.
 */
#include "common/record_file.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/temp_dir.h"

namespace {

using RecordFileTest = InTempDir;

TEST_F(RecordFileTest, EveryItemKindSurvivesAWriteAndARead) {
    const std::string texts[] = {
        "Aoki",
        "",
        "Tanaka, Jiro",
        "\xe5\xb1\xb1\xe7\x94\xb0 \xe5\xa4\xaa\xe9\x83\x8e",  // 山田 太郎
        "  spaces kept  ",
        "first line\r\nsecond line",
        "Tom \"The Rock\" Lee",
        "\xe3\x82\xbd\xe3\x83\x95\xe3\x83\x88\xe8\xa1\xa8",  // ソフト表, trail bytes 0x5C
    };
    // The file carries no type marks for the reader to go by, so the reads below repeat the order
    // and the types of these writes.
    Record record;
    for (const auto& text : texts)
        record.emplace_back(text);
    record.emplace_back(std::int16_t{0});
    record.emplace_back(std::int16_t{-1});
    record.emplace_back(std::numeric_limits<std::int16_t>::min());
    record.emplace_back(std::numeric_limits<std::int16_t>::max());
    record.emplace_back(std::int32_t{16777215});
    record.emplace_back(std::numeric_limits<std::int32_t>::min());
    record.emplace_back(std::numeric_limits<std::int32_t>::max());
    ASSERT_TRUE(writeRecordFile("r.txt", {record, {std::string("next record")}}));

    auto reader = RecordReader::open("r.txt");
    ASSERT_TRUE(reader.has_value());
    for (const auto& text : texts)
        EXPECT_EQ(reader->readText(), text);
    EXPECT_EQ(reader->readInt16(), 0);
    EXPECT_EQ(reader->readInt16(), -1);
    EXPECT_EQ(reader->readInt16(), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(reader->readInt16(), std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(reader->readInt32(), 16777215);
    EXPECT_EQ(reader->readInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reader->readInt32(), std::numeric_limits<std::int32_t>::max());
    // The first record is used up, but the second still waits: atEnd() speaks of the whole file,
    // not of a record.
    EXPECT_FALSE(reader->atEnd());
    EXPECT_EQ(reader->readText(), "next record");
    EXPECT_TRUE(reader->atEnd());
    // Past the end there is no value at all, which differs from the empty text that is a real item
    // above.
    EXPECT_EQ(reader->readText(), std::nullopt);
}

TEST_F(RecordFileTest, WritesTheGoldenBytes) {
    Record bracket{std::string("10010000000000000000000000000000100000000000000000000000000000")};
    for (const char* slot : {"Aoki", "Baba", "Chiba", "Doi"})
        bracket.emplace_back(slot);
    // Indices 4 to 32 add 29 empty slots. With the leading text, four names and the closing title
    // the record has 35 items.
    for (int i = 4; i <= 32; ++i)
        bracket.emplace_back(std::string());
    bracket.emplace_back("Spring Cup");
    const std::string bracketLine =
        "\"10010000000000000000000000000000100000000000000000000000000000\",\"Aoki\",\"Baba\","
        "\"Chiba\",\"Doi\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"Spring "
        "Cup\"\r\n";
    // The line is pure ASCII and so the same in both encodings; one expected string serves for the
    // formatted record and for the file.
    EXPECT_EQ(formatRecord(bracket), bracketLine);
    ASSERT_TRUE(writeRecordFile("%Spring Cup.txt", {bracket}));
    EXPECT_EQ(readBytes("%Spring Cup.txt"), bracketLine);

    ASSERT_TRUE(writeRecordFile("ropt.txt", {{std::int32_t{8421376}, std::int32_t{16777215}}}));
    EXPECT_EQ(readBytes("ropt.txt"), "8421376,16777215\r\n");

    // 11月24日 and 馬場, one record each.
    ASSERT_TRUE(writeRecordFile("names.txt", {{std::string("11\xe6\x9c\x88"
                                                           "24\xe6\x97\xa5")},
                                              {std::string("\xe9\xa6\xac\xe5\xa0\xb4")}}));
    // The literal is split before "24" because a hex escape would take those digits as its own.
    // Each Japanese character shrinks from three UTF-8 bytes to two: e6 9c 88 is stored as 8c 8e.
    EXPECT_EQ(readBytes("names.txt"),
              "\"11\x8c\x8e"
              "24\x93\xfa\"\r\n\"\x94\x6e\x8f\xea\"\r\n");
}

TEST_F(RecordFileTest, ReadsTheGoldenBracketLine) {
    writeBytes("%Spring Cup.txt",
               "\"10010000000000000000000000000000100000000000000000000000000000\",\"Aoki\","
               "\"Baba\",\"Chiba\",\"Doi\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
               "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
               "\"\",\"\",\"Spring Cup\"\r\n");
    auto reader = RecordReader::open("%Spring Cup.txt");
    ASSERT_TRUE(reader.has_value());
    std::vector<std::string> items;
    // atEnd() has to be asked before each read, since value() throws on the empty result that a
    // read past the end gives.
    while (!reader->atEnd())
        items.push_back(reader->readText().value());
    ASSERT_EQ(items.size(), 35u);
    EXPECT_EQ(items[0], "10010000000000000000000000000000100000000000000000000000000000");
    EXPECT_EQ(items[1], "Aoki");
    EXPECT_EQ(items[4], "Doi");
    // The names take indices 1 to 4 and the empty slots 5 to 33, so this is the last empty one
    // before the title.
    EXPECT_EQ(items[33], "");
    EXPECT_EQ(items[34], "Spring Cup");
}

TEST_F(RecordFileTest, OpeningWhatIsNotAReadableFileGivesNothing) {
    EXPECT_FALSE(RecordReader::open("missing.txt").has_value());
    // On some platforms a file stream opens a directory without complaint, so a directory needs
    // its own case.
    std::filesystem::create_directory("folder.txt");
    EXPECT_FALSE(RecordReader::open("folder.txt").has_value());
    // The writer does not create a missing folder; it returns false.
    EXPECT_FALSE(writeRecordFile("no-such-folder/a.txt", {{std::string("a")}}));
}

TEST_F(RecordFileTest, DecodesBeforeParsing) {
    // ソ and 表 end in 0x5C; a bad lead byte before a quote leaves the quote in place.
    writeBytes("t.txt", "\"\x83\x5c\",\"\x95\x5c\",\"a\x81\",7\r\n");
    auto reader = RecordReader::open("t.txt");
    ASSERT_TRUE(reader.has_value());
    EXPECT_EQ(reader->readText(), "\xe3\x82\xbd");
    EXPECT_EQ(reader->readText(), "\xe8\xa1\xa8");
    // The lone 0x81 becomes U+FFFD, three bytes in UTF-8. Had it swallowed the quote after it, the
    // text would have run on over the comma, and the 7 below would not be an item of its own.
    EXPECT_EQ(reader->readText(), "a\xef\xbf\xbd");
    EXPECT_EQ(reader->readInt32(), 7);
    EXPECT_TRUE(reader->atEnd());
}

enum class As { Text, Int16, Int32 };

// One expected call on the reader: which read function to use and what it must give. Keeping
// results as text lets texts and both integer widths share one table.
struct Read {
    As as;
    std::optional<std::string> value;  // numbers in decimal; nothing for a failed read
};

struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<Read> reads;  // after these, nothing is left
};

Read text(std::string value) {
    return {As::Text, std::move(value)};
}
// Takes an optional, unlike text(), because a number can fail to read: the table expects 32767 and
// -32768 to pass and 32768 and -32769 to give nothing.
Read int16(std::optional<std::string> value) {
    return {As::Int16, std::move(value)};
}
Read int32(std::optional<std::string> value) {
    return {As::Int32, std::move(value)};
}

// A quote closes a text only when nothing but spaces stands between it and a comma, a line end or
// the end of the input. In "a" b",1 the second quote is followed by a space and b, so it stays in
// the text; the third meets a comma, which gives a" b and then 1. Two commas in a row enclose an
// empty item, but a comma right before a line end adds none. A failed number still uses up its
// item, so abc,5 gives nothing and then 5.
const ReaderCase kReaderCases[] = {
    {"empty file has no items", "", {}},
    {"blank lines have no items", " \r\n\r\n  \n", {}},
    {"single text record", "\"abc\"\r\n", {text("abc")}},
    {"items over several lines",
     "\"a\",\"b\"\r\n\"c\"\r\n5\r\n",
     {text("a"), text("b"), text("c"), int32("5")}},
    {"leading spaces skipped", "   \"a\",  7", {text("a"), int32("7")}},
    {"spaces after the closing quote", "\"a\"  ,\"b\"  \r\n", {text("a"), text("b")}},
    {"comma inside quotes", "\"Tanaka, Jiro\",\"x\"", {text("Tanaka, Jiro"), text("x")}},
    {"empty texts", "\"\",\"\"\r\n", {text(""), text("")}},
    {"empty item between commas", "\"a\",,\"b\"", {text("a"), text(""), text("b")}},
    {"comma before the line end", "1,\r\n2", {int32("1"), int32("2")}},
    {"quote inside a text",
     "\"Tom \"The Rock\" Lee\",\"x\"\r\n",
     {text("Tom \"The Rock\" Lee"), text("x")}},
    {"quote before the closing quote", "\"say \"hi\"\",\"x\"", {text("say \"hi\""), text("x")}},
    {"quote before spaces and a letter", "\"a\" b\",1", {text("a\" b"), int32("1")}},
    {"quote at the end of the file closes", "\"a\"b\"", {text("a\"b")}},
    {"unterminated text runs to the end", "\"abc,\r\ndef", {text("abc,\r\ndef")}},
    {"CR LF inside quotes is kept", "\"one\r\ntwo\",\"x\"\r\n", {text("one\r\ntwo"), text("x")}},
    {"lone LF and CR inside quotes are kept", "\"a\nb\rc\"", {text("a\nb\rc")}},
    {"lone LF and CR end lines", "1\n2\r3\r\n4", {int32("1"), int32("2"), int32("3"), int32("4")}},
    {"unquoted text is trimmed", "  abc def  ,x\r\n", {text("abc def"), text("x")}},
    {"unquoted text keeps a quote inside", "ab\"c,d", {text("ab\"c"), text("d")}},
    {"integers with spaces", " -12 ,0, 16777215 ", {int32("-12"), int32("0"), int32("16777215")}},
    {"quoted integer", "\" 12 \"", {int32("12")}},
    {"text into a number fails and moves on", "abc,5", {int32(std::nullopt), int32("5")}},
    {"not a plain decimal",
     "+5,1.5,1 2,0x10,-,5a,\"\"",
     {int32(std::nullopt), int32(std::nullopt), int32(std::nullopt), int32(std::nullopt),
      int32(std::nullopt), int32(std::nullopt), int32(std::nullopt)}},
    {"empty item into a number fails", ",5", {int32(std::nullopt), int32("5")}},
    {"16-bit range",
     "32767,32768,-32768,-32769,007",
     {int16("32767"), int16(std::nullopt), int16("-32768"), int16(std::nullopt), int16("7")}},
    {"32-bit range",
     "2147483647,2147483648,-2147483648,-2147483649",
     {int32("2147483647"), int32(std::nullopt), int32("-2147483648"), int32(std::nullopt)}},
    {"number read as text", "8421376,16777215\r\n", {text("8421376"), text("16777215")}},
};

std::optional<std::string> readAs(RecordReader& reader, As as) {
    // Works for either width. The number is turned back into decimal digits, so the input 007
    // compares equal to "7".
    const auto decimal = [](auto number) -> std::optional<std::string> {
        if (!number)
            return std::nullopt;
        return std::to_string(*number);
    };
    switch (as) {
        case As::Text:
            return reader.readText();
        case As::Int16:
            return decimal(reader.readInt16());
        case As::Int32:
            return decimal(reader.readInt32());
    }
    // Reached only if as holds none of the three enumerators.
    return std::nullopt;
}

TEST(RecordReader, FollowsTheReadingRules) {
    for (const auto& c : kReaderCases) {
        SCOPED_TRACE(c.name);
        RecordReader reader(c.input);
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            SCOPED_TRACE("read " + std::to_string(i + 1));
            // Holds before reads that are going to fail as well: an item is there even if it is no
            // number.
            EXPECT_FALSE(reader.atEnd());
            EXPECT_EQ(readAs(reader, c.reads[i].as), c.reads[i].value);
        }
        // Blank lines and the last line end must not count as further items. Reading on gives
        // nothing for each of the three kinds.
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(reader.readText(), std::nullopt);
        EXPECT_EQ(reader.readInt16(), std::nullopt);
        EXPECT_EQ(reader.readInt32(), std::nullopt);
    }
}

}  // namespace
