// The board's files on Windows: a bracket file that another program holds, Unicode titles, and
// proposed names that Windows keeps for its devices.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/file_list.h"
#include "tests/vornak/board/board_fixture.h"
#include "vornak/board/board_picture.h"

namespace vornak {

namespace {

using BoardFilesOnWindows = BoardTest;

// Held as a program holds a file it has open without delete sharing.
HANDLE holdWithoutDeleteSharing(const wchar_t* name) {
    return ::CreateFileW(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST_F(BoardFilesOnWindows, ABracketFileHeldByAnotherProgramIsToldAndKeepsItsBytes) {
    writeBytes("%Spring Cup.txt", "old bytes\r\n");
    const HANDLE held = holdWithoutDeleteSharing(L"%Spring Cup.txt");
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Form2& board = open({"Aoki"}, "Spring Cup");
    person.queueAnswer(forms::Answer::Ok);
    person.queueAnswer(forms::Answer::Ok);
    board.mnusave.click();
    ::CloseHandle(held);

    ASSERT_EQ(person.boxes.size(), 2u);
    EXPECT_EQ(person.boxes[1].text, "%Spring Cup.txtを書き込めませんでした。");
    EXPECT_EQ(person.beeps, 0);
    EXPECT_EQ(readBytes("%Spring Cup.txt"), "old bytes\r\n");
    EXPECT_EQ(listing(), std::vector<std::string>{"%Spring Cup.txt"});
}

TEST_F(BoardFilesOnWindows, AUnicodeTitleIsSavedUnderItsNameAndListed) {
    Form2& board = open({"Aoki"}, "春季大会");
    person.queueAnswer(forms::Answer::Ok);
    board.mnusave.click();
    EXPECT_NE(::GetFileAttributesW(L"%春季大会.txt"), INVALID_FILE_ATTRIBUTES);
    FileListPanel list;
    list.setPattern("%*.txt");
    list.refresh();
    EXPECT_EQ(list.names(), std::vector<std::string>{"%春季大会.txt"});
}

TEST(ProposedNamesOnWindows, ADeviceNameStemGetsAnUnderscore) {
    EXPECT_EQ(pictureFileName("CON"), "CON_.png");
    EXPECT_EQ(printFileName("nul"), "nul_.pdf");
    EXPECT_EQ(pictureFileName("LPT1.old"), "LPT1_.old.png");
    EXPECT_EQ(pictureFileName("CONTEST"), "CONTEST.png");
    EXPECT_EQ(pictureFileName(""), "トーナメント表.png");
}

}  // namespace

}  // namespace vornak
