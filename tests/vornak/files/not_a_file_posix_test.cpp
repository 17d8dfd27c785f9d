/*
 * Puts a FIFO or a link to an endless device where Vornak expects its files, and checks that the
 * program neither hangs on them nor loses what it shows. The window code runs in a child process
 * through finishesInChild(), so a blocked open fails the test instead of stopping the whole run.
 * The objects are made in the temporary folder of the fixture and reached by relative names.
 */
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/child_process.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"
#include "tests/vornak/opened_board.h"
#include "vornak/entry/form1.h"

namespace fs = std::filesystem;

namespace {

using NotAFile = InTempDir;

// A FIFO would block the open, and /dev/zero never ends: both count as missing files.
TEST_F(NotAFile, EntryWindowOpensEmptyInsteadOfBlocking) {
    const auto openEmpty = [] {
        ScriptedDesktop desktop;
        vornak::Form1 form(desktop);
        form.show();
        EXPECT_TRUE(form.List1.items().empty());
        EXPECT_EQ(form.Text2.text().size(), 0u);
        EXPECT_TRUE(desktop.boxes.empty());
    };
    for (const char* name : {"vornak.txt", "topt.txt"}) {
        SCOPED_TRACE(name);
        for (bool fifo : {true, false}) {
            // mkfifo and create_symlink both fail on a name already taken, so the object of the
            // round before goes first. For the link, remove_all takes the link and not /dev/zero.
            fs::remove_all(name);
            if (fifo)
                ASSERT_EQ(::mkfifo(name, 0644), 0);
            else
                fs::create_symlink("/dev/zero", name);
            EXPECT_TRUE(finishesInChild(5, openEmpty));
        }
        fs::remove_all(name);
    }
}

TEST_F(NotAFile, BracketFileSwappedForAFifoIsReportedAndLeavesTheBoard) {
    writeBytes("%Cup.txt", "\"1\",\"A\"\r\n");
    const auto pickFifo = [] {
        ScriptedDesktop desktop;
        OpenedBoard opened(desktop, {"Mine"}, "");
        vornak::Form2& board = opened.board;
        board.mnuload.click();
        ASSERT_EQ(board.File1.names().size(), 1u);
        // Swapped after the list was read, so the name can still be clicked.
        fs::remove("%Cup.txt");
        ASSERT_EQ(::mkfifo("%Cup.txt", 0644), 0);
        desktop.queueAnswer(forms::Answer::Ok);
        board.File1.clickName(0);
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.boxes[0].text, "%Cup.txtを読み込めませんでした。");
        EXPECT_EQ(board.Label1(0).caption(), "Mine");
    };
    EXPECT_TRUE(finishesInChild(5, pickFifo));
}

}  // namespace
