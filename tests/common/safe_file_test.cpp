/*
 * Exercises saving, reading and removing whole files together with the checks on file names that
 * go with them. The tests with files use relative names in a temporary directory, and failed saves
 * are judged by what is left there as well as by the result. nameOfLength() builds names of an
 * exact byte length, so that the limit for a target can be tried at its last allowed byte and one
 * beyond it.
 */
#include "common/safe_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/file_list.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using SafeFile = InTempDir;

TEST_F(SafeFile, FailuresLeaveNothingBehind) {
    // A missing folder is not created for the target, and an empty name is refused.
    EXPECT_FALSE(replaceFile("missing/a.txt", "x"));
    EXPECT_FALSE(replaceFile("", "x"));

    fs::create_directory("dir.txt");
    writeBytes("dir.txt/inside", "kept");
    EXPECT_FALSE(replaceFile("dir.txt", "x"));
    EXPECT_EQ(readBytes("dir.txt/inside"), "kept");
    EXPECT_EQ(listing(), std::vector<std::string>{"dir.txt"});
}

TEST_F(SafeFile, ReadsAndRemovesFiles) {
    writeBytes("r.txt", std::string("a\0b\r\n", 5));
    EXPECT_EQ(readWholeFile("r.txt"), std::string("a\0b\r\n", 5));
    writeBytes("empty.txt", "");
    // An empty file reads as an empty string and a missing one as no value, so a caller can tell
    // the two apart.
    EXPECT_EQ(readWholeFile("empty.txt"), "");
    EXPECT_EQ(readWholeFile("missing.txt"), std::nullopt);
    fs::create_directory("dir");
    EXPECT_EQ(readWholeFile("dir"), std::nullopt);

    EXPECT_TRUE(removeFile("r.txt"));
    EXPECT_FALSE(exists("r.txt"));
    // Removing a file that is already gone reports failure.
    EXPECT_FALSE(removeFile("r.txt"));
}

// `bytes` long: "%", ASCII and three-byte characters, ".txt".
std::string nameOfLength(std::size_t bytes, char pad = 'a') {
    // Needs bytes >= 5 for "%" and ".txt"; with less, the padding length would wrap around. For
    // 240, 78 three-byte characters bring the name to 235, one pad letter follows, and ".txt"
    // makes 240. For 239 no padding is needed.
    std::string name = "%";
    while (name.size() + 3 + 4 <= bytes)
        name += "\xe3\x81\x82";
    name += std::string(bytes - name.size() - 4, pad);
    return name + ".txt";
}

TEST_F(SafeFile, TemporaryNamesAreHiddenBesideTheTarget) {
    const std::string targets[] = {"vornak.txt", "%Spring Cup.txt", "#.txt", "$x.txt",
                                   nameOfLength(239)};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        const std::string temp = temporaryFileName(target);
        EXPECT_EQ(temp, "." + target + ".tmp");
        // The leading dot and the ending ".tmp" keep a half-written save out of the file lists
        // that use these patterns.
        for (const char* pattern : {"%*.txt", "#*.txt", "$*.txt", "*.txt"})
            EXPECT_FALSE(FileListPanel::matches(pattern, temp)) << pattern;
        // The dot goes before the last part of the path, so the temporary file lies in the
        // target's own folder.
        EXPECT_EQ(temporaryFileName("sub/" + target), "sub/" + temp);

        ASSERT_TRUE(fitsAsFileName(target));
        ASSERT_TRUE(replaceFile(target, "old"));
        // The first save creates the file and the second replaces it; both ways must end with the
        // target alone.
        ASSERT_TRUE(replaceFile(target, "new"));
        EXPECT_EQ(readBytes(target), "new");
        EXPECT_EQ(listing(), std::vector<std::string>{target});
        fs::remove(utf8Path(target));
    }
}

// The longest name a save makes is ".<target>.<pid>.tmp", with room for a ten-digit pid: 16
// bytes more than the target, whose 255 bytes then leave 239.
TEST_F(SafeFile, ANameWhoseTemporaryNameCannotFitIsRefusedAndNothingIsWritten) {
    for (std::size_t length : {239, 240, 255, 256}) {
        SCOPED_TRACE(length);
        const std::string target = nameOfLength(length);
        ASSERT_EQ(target.size(), length);
        const bool fits = length <= 239;
        EXPECT_EQ(fitsAsFileName(target), fits);
        // The limit applies to the last part of the path; the folder in front does not count.
        EXPECT_EQ(fitsAsFileName("sub/" + target), fits);
        EXPECT_EQ(replaceFile(target, "new"), fits);
        EXPECT_EQ(listing(), fits ? std::vector<std::string>{target} : std::vector<std::string>{});
        // A name the file system refuses as too long would make remove() throw; with an error code
        // the clean-up goes on.
        std::error_code tooLong;
        fs::remove(utf8Path(target), tooLong);
    }
}

// Sparse files: the size is real to the reader but costs no disk.
TEST_F(SafeFile, RefusesFilesLargerThanTheReadLimit) {
    // 64 * 1024 * 1024 = 67108864 bytes. The limit itself is still read, and one byte more is
    // refused.
    constexpr std::uintmax_t kLimit = 64u << 20;
    std::ofstream("limit.txt") << "end";
    fs::resize_file("limit.txt", kLimit);
    std::ofstream("over.txt");
    fs::resize_file("over.txt", kLimit + 1);

    const auto atLimit = readWholeFile("limit.txt");
    ASSERT_TRUE(atLimit.has_value());
    EXPECT_EQ(atLimit->size(), kLimit);
    EXPECT_EQ(atLimit->substr(0, 3), "end");
    EXPECT_FALSE(readWholeFile("over.txt").has_value());
}

// U+0085 is refused and U+00A0 accepted, though both are two bytes starting with 0xC2, so neither
// the first byte nor being outside ASCII decides. Some literals are split because a \x escape
// takes in each hex digit that follows: "\x7fb" would swallow the "b". The name with a NUL needs
// its length, 8, or it would end as "%a".
TEST(SafeFileName, AcceptsOnlyPlainNames) {
    const struct {
        std::string name;
        bool safe;
    } cases[] = {
        {"%Spring Cup.txt", true},
        {"#11\xe6\x9c\x88"
         "24\xe6\x97\xa5"
         "ABC.txt",
         true},
        {"$.txt", true},
        {"#\xef\xbc\x8f.txt", true},  // fullwidth solidus is an ordinary character
        {"", false},
        {".", false},
        {"..", false},
        {"%../x.txt", false},
        {"%a/b.txt", false},
        {"%a\\b.txt", false},
        {"%a:b.txt", false},
        {"%a*b.txt", false},
        {"%a?b.txt", false},
        {"%a\"b.txt", false},
        {"%a<b.txt", false},
        {"%a>b.txt", false},
        {"%a|b.txt", false},
        {"%a\tb.txt", false},
        {"%a\r\nb.txt", false},
        {std::string("%a\0b.txt", 8), false},
        {"%a\x7f"
         "b.txt",
         false},
        {"%a\xc2\x85"
         "b.txt",
         false},
        {"%a\xc2\xa0"
         "b.txt",
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSafeFileName(c.name), c.safe) << c.name;
}

}  // namespace
