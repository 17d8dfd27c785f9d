/*
 * Checks the file names proposed for pictures and prints, and what the person is told when either
 * goes wrong. The desktop here is scripted and draws nothing, so the tests queue each answer
 * before clicking a menu item and then look at the recorded questions, the message boxes and the
 * folder. Success and cancelling have to stay silent, while each failure brings one box.
 */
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
        const char* stem;
    } cases[] = {
        {"Spring Cup", "Spring Cup"},
        {"春季選手権大会", "春季選手権大会"},
        {"決勝: A/B", "決勝_ A_B"},
        {"a\\b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"tab\there", "tab_here"},
        {"next\xC2\x85line", "next_line"},  // U+0085, one character
        {"..", ".."},
        {"第1回 2.0", "第1回 2.0"},
        {"", "トーナメント表"},
    };
    // Each forbidden character becomes one underscore, while spaces and dots stay: "決勝: A/B" gives
    // "決勝_ A_B". An empty title falls back to a fixed name. Since the extension is always added,
    // ".." becomes "...png", an ordinary name and not the parent folder.
    for (const auto& c : cases) {
        EXPECT_EQ(pictureFileName(c.title), std::string(c.stem) + ".png") << c.title;
        EXPECT_EQ(printFileName(c.title), std::string(c.stem) + ".pdf") << c.title;
    }
}

TEST_F(BoardPicture, SaveProposesTheTitleAndCancelWritesNothing) {
    Form2& board = open({"Aoki"}, "春/秋 Cup");
    // An empty path stands for a cancelled save question.
    person.queueSavePath("");
    board.mnupicture.click();
    ASSERT_EQ(person.saveQuestions.size(), 1u);
    EXPECT_EQ(person.saveQuestions[0].proposedName, "春_秋 Cup.png");
    EXPECT_EQ(person.saveQuestions[0].fileType, "PNG (*.png)");
    EXPECT_TRUE(person.boxes.empty());
    // An empty folder also rules out a temporary file left behind.
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(BoardPicture, APictureThatCannotBeDrawnIsAWriteFailure) {
    // This desktop draws nothing.
    Form2& board = open({"Aoki"});
    person.queueSavePath("board.png");
    // The failure box asks for an answer during the click, so its Ok has to be queued beforehand.
    person.queueAnswer(forms::Answer::Ok);
    board.mnupicture.click();
    ASSERT_EQ(person.boxes.size(), 1u);
    EXPECT_EQ(person.boxes[0].text, "board.pngを書き込めませんでした。");
    EXPECT_EQ(person.boxes[0].buttons, forms::Buttons::Ok);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "board.png"));
}

// The picture's name, proposed from the title, is checked before anything is drawn.
TEST_F(BoardPicture, ANameTooLongForItsTemporaryFileIsTold) {
    // The character takes 3 bytes in UTF-8, so the title is 240 bytes and 244 with ".png". That
    // fits the usual limit of 255 bytes for a file name, and only the longer temporary name goes
    // past it.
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
    Form2& board = open({"Aoki"}, "春/秋 Cup");
    // Outcomes are used in the order queued: mnuprint is cancelled and mnuprintplain prints.
    person.queuePrint(forms::PrintOutcome::Cancelled);
    person.queuePrint(forms::PrintOutcome::Printed);
    board.mnuprint.click();
    board.mnuprintplain.click();
    EXPECT_TRUE(person.boxes.empty());
    EXPECT_EQ(person.printed, (std::vector<forms::Window*>{&board, &board}));
    ASSERT_EQ(person.printQuestions.size(), 2u);
    EXPECT_EQ(person.printQuestions[0].look, forms::PrintLook::AsShown);
    EXPECT_EQ(person.printQuestions[1].look, forms::PrintLook::NoBackground);
    EXPECT_EQ(person.printQuestions[1].proposedFile, "春_秋 Cup.pdf");

    for (forms::MenuItem* print : {&board.mnuprint, &board.mnuprintplain}) {
        person.queuePrint(forms::PrintOutcome::Failed);
        person.queueAnswer(forms::Answer::Ok);
        print->click();
        // This has to stop the test when no box came up, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(person.boxes.empty());
        EXPECT_EQ(person.boxes.back().text, "印刷できませんでした。");
        EXPECT_EQ(person.boxes.back().buttons, forms::Buttons::Ok);
    }
    // Two failures give two boxes, so the cancelled and the finished print added none.
    EXPECT_EQ(person.boxes.size(), 2u);
    EXPECT_TRUE(person.drained());
}

}  // namespace vornak
