#include <gtest/gtest.h>

#include <filesystem>

#include "tests/vornak/board/board_fixture.h"
#include "vornak/board/board_picture.h"

namespace vornak {

namespace {

class BoardPicture : public BoardTest {};

}  // namespace

TEST(PictureFileName, TheTitleWithFileNameBreakersReplaced) {
    const struct {
        const char* title;
        const char* proposed;
    } cases[] = {
        {"Spring Cup", "Spring Cup.png"},
        {"春季選手権大会", "春季選手権大会.png"},
        {"決勝: A/B", "決勝_ A_B.png"},
        {"a\\b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h.png"},
        {"tab\there", "tab_here.png"},
        {"next\xC2\x85line", "next_line.png"},  // U+0085, one character
        {"..", "...png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureFileName(c.title), c.proposed) << c.title;
}

TEST_F(BoardPicture, SaveProposesTheTitleAndCancelWritesNothing) {
    Form2& board = open({"Aoki"}, "春/秋 Cup");
    person.queueSavePath("");
    board.mnupicture.click();
    ASSERT_EQ(person.saveQuestions.size(), 1u);
    EXPECT_EQ(person.saveQuestions[0].proposedName, "春_秋 Cup.png");
    EXPECT_EQ(person.saveQuestions[0].fileType, "PNG (*.png)");
    EXPECT_TRUE(person.boxes.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(BoardPicture, APictureThatCannotBeDrawnIsAWriteFailure) {
    // This desktop draws nothing.
    Form2& board = open({"Aoki"});
    person.queueSavePath("board.png");
    person.queueAnswer(forms::Answer::Ok);
    board.mnupicture.click();
    ASSERT_EQ(person.boxes.size(), 1u);
    EXPECT_EQ(person.boxes[0].text, "board.pngを書き込めませんでした。");
    EXPECT_EQ(person.boxes[0].buttons, forms::Buttons::Ok);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "board.png"));
}

// The picture's name, proposed from the title, is checked before anything is drawn.
TEST_F(BoardPicture, ANameTooLongForItsTemporaryFileIsTold) {
    std::string eighty;
    for (int i = 0; i < 80; ++i)
        eighty += "春";
    Form2& board = open({"Aoki"}, eighty);
    person.queueSavePath(pictureFileName(eighty));
    person.queueAnswer(forms::Answer::Ok);
    board.mnupicture.click();
    ASSERT_EQ(person.boxes.size(), 1u);
    EXPECT_EQ(person.boxes[0].text, eighty + ".pngはファイル名として長すぎます。");
    EXPECT_EQ(person.boxes[0].buttons, forms::Buttons::Ok);
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(BoardPicture, OnlyAFailedPrintIsTold) {
    Form2& board = open({"Aoki"});
    person.queuePrint(forms::PrintOutcome::Cancelled);
    person.queuePrint(forms::PrintOutcome::Printed);
    board.mnuprint.click();
    board.mnuprint.click();
    EXPECT_TRUE(person.boxes.empty());
    EXPECT_EQ(person.printed, (std::vector<forms::Window*>{&board, &board}));

    person.queuePrint(forms::PrintOutcome::Failed);
    person.queueAnswer(forms::Answer::Ok);
    board.mnuprint.click();
    ASSERT_EQ(person.boxes.size(), 1u);
    EXPECT_EQ(person.boxes[0].text, "印刷できませんでした。");
    EXPECT_EQ(person.boxes[0].buttons, forms::Buttons::Ok);
    EXPECT_TRUE(person.drained());
}

}  // namespace vornak
