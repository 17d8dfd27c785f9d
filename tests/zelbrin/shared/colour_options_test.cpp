/*
 * Runs writeColourOptions and readColourOptions against ropt.txt in the fixture's temporary
 * folder. Writing is checked byte for byte and reading starts from bytes spelled out by hand, so a
 * mistake made alike in both directions would still show. The last test makes the file read-only
 * and expects the write to fail and leave it as it was.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"
#include "zelbrin/shared/colour_options.h"

namespace {

using zelbrin::ColourOptions;
using zelbrin::readColourOptions;
using zelbrin::writeColourOptions;

using ColourOptionsFile = InTempDir;

TEST_F(ColourOptionsFile, WritesOneRecordOfTwoDecimalIntegers) {
    ASSERT_TRUE(writeColourOptions(0x00808000, kWhite));
    EXPECT_EQ(readBytes("ropt.txt"), "8421376,16777215\r\n");
    // The number is written as a signed 32-bit integer: 0x80000005 is 2147483653, and less
    // 4294967296 that is -2147483643.
    ASSERT_TRUE(writeColourOptions(0x80000005, 0));
    EXPECT_EQ(readBytes("ropt.txt"), "-2147483643,0\r\n");
}

// A missing item counts as 0; an item that is no colour leaves its colour alone.
TEST_F(ColourOptionsFile, ReadsEachItemByItsOwnRule) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // nothing: no file
        // No value means that the item was there but gave no colour, which is a different result
        // from kBlack, the one for an absent item.
        std::optional<BasicColour> back, text;
    };
    const Case cases[] = {
        {"both", "8421376,16777215\r\n", 0x00808000, kWhite},
        {"spaced and quoted", " 13631488 , \"255\"\r\n", 0x00D00000, kRed},
        {"desktop colour", "-2147483643,0\r\n", 0x80000005, kBlack},
        {"missing file", std::nullopt, kBlack, kBlack},
        {"empty file", "", kBlack, kBlack},
        {"one item", "13631488\r\n", 0x00D00000, kBlack},
        {"words", "green,white\r\n", std::nullopt, std::nullopt},
        {"empty first item", ",255\r\n", std::nullopt, kRed},
        {"too big for a colour", "16777216,99999999999\r\n", std::nullopt, std::nullopt},
        {"negative", "-1,255\r\n", std::nullopt, kRed},
        {"a desktop colour the windows cannot show", "-2147483647,-2147483640\r\n", std::nullopt,
         0x80000008},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file; otherwise the missing-file case would read the bytes
        // left by the case before it.
        std::remove("ropt.txt");
        if (c.bytes)
            writeBytes("ropt.txt", *c.bytes);
        const ColourOptions read = readColourOptions();
        EXPECT_EQ(read.back, c.back);
        EXPECT_EQ(read.text, c.text);
    }
}

TEST_F(ColourOptionsFile, AFileThatCannotBeReplacedKeepsItsBytes) {
    writeBytes("ropt.txt", "0,0\r\n");
    std::filesystem::permissions("ropt.txt", std::filesystem::perms::owner_read);
    EXPECT_FALSE(writeColourOptions(kRed, kRed));
    EXPECT_EQ(readBytes("ropt.txt"), "0,0\r\n");
}

}  // namespace
