// What only POSIX has of the board's print: a file size limit that cuts the PDF short.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "common/safe_file.h"
#include "tests/vornak/board/board_on_screen.h"

namespace vornak {

namespace {

using BoardPrintPosix = MarkedBoardOnScreen;

}  // namespace

// A PDF that cannot be written whole, here past the file size limit, is told, and the file of that
// name keeps its old bytes.
TEST_F(BoardPrintPosix, APdfThatCannotBeWrittenWholeIsToldAndKeepsTheOldFile) {
    const std::string old = "%PDF-1.4 an older printout\n";
    writeBytes("board.pdf", old);
    ignoreFileSizeSignal();
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limit = before;
    limit.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    desktop_->queuePrint({programPath(dir_ / "board.pdf"), {}, {}});
    board_->mnuprint.click();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_EQ(desktop_->boxes, (std::vector<std::string>{"印刷できませんでした。"}));
    EXPECT_EQ(readBytes("board.pdf"), old);
    EXPECT_EQ(listing(), (std::vector<std::string>{"board.pdf"}));
}

}  // namespace vornak
