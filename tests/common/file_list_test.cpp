/*
 * Checks the pattern matcher directly on pairs of strings, then a list in a temporary directory
 * that is refreshed after each change of pattern.
 */
#include "common/file_list.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

TEST(FileListPattern, MatchesStarRunsIgnoringLetterCase) {
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"%*.txt", "%Spring Cup.txt", true},
        {"%*.txt", "%spring cup.TXT", true},
        {"%*.txt", "%.txt", true},
        {"%*.txt", "%a.txt.txt", true},
        {"%*.txt", "Spring Cup.txt", false},
        {"%*.txt", "#Spring Cup.txt", false},
        {"%*.txt", "%a.txt.bak", false},
        {"%*.txt", "%a.txtx", false},
        {"%*.txt", "%a.tx", false},
        {"#*.txt",
         "#11\xe6\x9c\x88"
         "24\xe6\x97\xa5"
         "ABC.txt",
         true},
        {"$*.txt", "ropt.txt", false},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "abcbc", true},
        {"a*b*c", "aXbY", false},
        {"*", "", true},
        {"", "", true},
        {"", "a", false},
    };
    // The pattern covers the whole name, and a star may have to stretch past the first fit: in
    // "abcbc" the second star of "a*b*c" takes "cb", so that the last c ends the name.
    for (const auto& c : cases) {
        EXPECT_EQ(FileListPanel::matches(c.pattern, c.name), c.matches)
            << c.pattern << " / " << c.name;
    }
}

using FileListTest = InTempDir;

TEST_F(FileListTest, EmptyWhenNothingMatches) {
    writeBytes("#x.txt", "x");
    FileListPanel list;
    list.setPattern("$*.txt");
    // Each new pattern is followed by a refresh, as names() gives what the last refresh found.
    list.refresh();
    EXPECT_TRUE(list.names().empty());
    list.setPattern("#*.txt");
    list.refresh();
    EXPECT_EQ(list.names(), std::vector<std::string>{"#x.txt"});
}

}  // namespace
