// What only Windows has of the board's print: a PDF that another program holds open.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/vornak/board/board_on_screen.h"

namespace vornak {

namespace {

using BoardPrintWindows = MarkedBoardOnScreen;

}  // namespace

// A PDF that another program holds open without delete sharing, as a PDF reader does, cannot be
// replaced: that is told, and the file keeps its old bytes.
TEST_F(BoardPrintWindows, APdfHeldOpenByAnotherProgramIsToldAndKeepsTheOldFile) {
    const std::string old = "%PDF-1.4 an older printout\n";
    writeBytes("board.pdf", old);
    const HANDLE held =
        ::CreateFileW(L"board.pdf", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    desktop_->queuePrint({programPath(dir_ / "board.pdf"), {}, {}});
    board_->mnuprint.click();
    ::CloseHandle(held);
    EXPECT_EQ(desktop_->boxes, (std::vector<std::string>{"印刷できませんでした。"}));
    EXPECT_EQ(readBytes("board.pdf"), old);
    EXPECT_EQ(listing(), (std::vector<std::string>{"board.pdf"}));
}

}  // namespace vornak
