// What only POSIX file systems have: names that differ only in case, FIFOs, symbolic links made
// by anyone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/file_list.h"
#include "tests/support/temp_dir.h"

namespace {

using FileListTest = InTempDir;

TEST_F(FileListTest, ListsMatchingRegularFilesInOrder) {
    for (const char* name : {"%b.txt", "%B.TXT", "%a.txt", "%.txt", "#x.txt", "ropt.txt",
                             "%c.txt.bak", ".save-abc.tmp"}) {
        writeBytes(name, "x");
    }
    std::filesystem::create_directory("%folder.txt");

    FileListPanel list;
    list.setPattern("%*.txt");
    list.refresh();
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
    const std::vector<std::vector<std::string>> orders = {
        {"%A.txt", "%b.txt", "%C.TXT"},
        {"%aa.txt", "%AB.txt", "%Ab.txt", "%ab.txt", "%ac.txt"},
        {"%_x.txt", "%a.txt", "%z.txt", "%~.txt"},
        {"%Z.txt", "%\xc3\xa9.txt", "%\xe6\x97\xa5.txt", "%\xef\xbd\x9a.txt"},
    };
    for (const std::vector<std::string>& order : orders) {
        SCOPED_TRACE(order.front());
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            writeBytes(*it, "x");
        FileListPanel list;
        list.setPattern("%*.txt");
        list.refresh();
        EXPECT_EQ(list.names(), order);
        for (const std::string& name : order)
            std::filesystem::remove(name);
    }
}

// A link counts as what it names; a FIFO, a link to a folder and a dangling link are left out.
TEST_F(FileListTest, LinksCountAsWhatTheyName) {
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

}  // namespace
