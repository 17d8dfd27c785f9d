/*
 * Checks the file list panel in two stages. The pattern matcher is tested alone on plain strings,
 * then the panel is run on real files in a temporary directory. There a test sets a pattern, calls
 * refresh to read the folder and compares names() with the expected order. Folders, FIFOs and
 * links that do not lead to a regular file must stay out even when their names match.
 */
#include "common/file_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace {

TEST(FileListPattern, MatchesStarRunsIgnoringLetterCase) {
    // The star may take nothing, as in "%.txt", or part of what looks like the ending, as in
    // "%a.txt.txt". For "a*b*c" against "abcbc", stopping at the first c would leave "bc" over, so
    // the second star has to stretch to "cb".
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
    for (const auto& c : cases) {
        EXPECT_EQ(FileListPanel::matches(c.pattern, c.name), c.matches)
            << c.pattern << " / " << c.name;
    }
}

using FileListTest = InTempDir;

TEST_F(FileListTest, ListsMatchingRegularFilesInOrder) {
    // %b.txt and %B.TXT have to be two files, so this needs a file system that tells letter case
    // apart.
    for (const char* name : {"%b.txt", "%B.TXT", "%a.txt", "%.txt", "#x.txt", "ropt.txt",
                             "%c.txt.bak", ".save-abc.tmp"}) {
        writeBytes(name, "x");
    }
    std::filesystem::create_directory("%folder.txt");

    FileListPanel list;
    list.setPattern("%*.txt");
    list.refresh();
    // The dot sorts before letters, which puts "%.txt" first. "%B.TXT" and "%b.txt" are equal once
    // folded, so the exact bytes decide and the capital comes first.
    EXPECT_EQ(list.names(), (std::vector<std::string>{"%.txt", "%a.txt", "%B.TXT", "%b.txt"}));

    std::filesystem::remove("%a.txt");
    writeBytes("%d.txt", "x");
    EXPECT_EQ(list.names().size(), 4u) << "only a refresh reads the folder";
    list.refresh();
    EXPECT_EQ(list.names(), (std::vector<std::string>{"%.txt", "%B.TXT", "%b.txt", "%d.txt"}));
}

// ASCII letters folded to one case, then by code point; names equal but for case by the
// exact name.
TEST_F(FileListTest, NamesAreInTheOrderPeopleExpect) {
    // The underscore lies between the capitals and the small letters in ASCII, so the third row
    // holds only when letters are folded to small ones. The last row ends with a fullwidth z,
    // which is placed by its code point and not as a letter z.
    const std::vector<std::vector<std::string>> orders = {
        {"%A.txt", "%b.txt", "%C.TXT"},
        {"%aa.txt", "%AB.txt", "%Ab.txt", "%ab.txt", "%ac.txt"},
        {"%_x.txt", "%a.txt", "%z.txt", "%~.txt"},
        {"%Z.txt", "%\xc3\xa9.txt", "%\xe6\x97\xa5.txt", "%\xef\xbd\x9a.txt"},
    };
    for (const std::vector<std::string>& order : orders) {
        SCOPED_TRACE(order.front());
        // Files are created in reverse, so a list that merely kept creation order would fail.
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            writeBytes(*it, "x");
        FileListPanel list;
        list.setPattern("%*.txt");
        list.refresh();
        EXPECT_EQ(list.names(), order);
        // The next order needs an empty folder, since every row matches the same pattern.
        for (const std::string& name : order)
            std::filesystem::remove(name);
    }
}

// A link counts as what it names; a FIFO, a link to a folder and a dangling link are left out.
TEST_F(FileListTest, LinksCountAsWhatTheyName) {
    // The target's own name lacks the %, so only the links can match the pattern.
    writeBytes("target", "x");
    std::filesystem::create_directory("folder");
    std::filesystem::create_symlink("target", "%to-file.txt");
    std::filesystem::create_symlink("folder", "%to-folder.txt");
    std::filesystem::create_symlink("nothing", "%dangling.txt");
    ASSERT_EQ(::mkfifo("%fifo.txt", 0644), 0);

    FileListPanel list;
    list.setPattern("%*.txt");
    list.refresh();
    EXPECT_EQ(list.names(), std::vector<std::string>{"%to-file.txt"});
}

TEST_F(FileListTest, EmptyWhenNothingMatches) {
    writeBytes("#x.txt", "x");
    FileListPanel list;
    list.setPattern("$*.txt");
    list.refresh();
    EXPECT_TRUE(list.names().empty());
    list.setPattern("#*.txt");
    list.refresh();
    EXPECT_EQ(list.names(), std::vector<std::string>{"#x.txt"});
}

}  // namespace
