#include <gtest/gtest.h>

#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "tests/vornak/board/board_ink.h"
#include "tests/vornak/board/board_on_screen.h"
#include "vornak/board/board_layout.h"

namespace vornak {

namespace {

// 2 pixels per 15 twips of the board's content box, 12015 x 8055 twips.
constexpr QSize kPictureSize(1602, 1074);

class BoardPictureOnScreen : public MarkedBoardOnScreen {
  protected:
    QImage savePicture(const std::filesystem::path& path) {
        desktop_->queueSavePath(programPath(path));
        board_->mnupicture.click();
        return QImage(QString::fromStdString(programPath(path)))
            .convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

TEST_F(BoardPictureOnScreen, TheSavedPictureIsTheContentBoxAtTwoPixelsPer15Twips) {
    // Any folder the person picks.
    std::filesystem::create_directory(dir_ / "pictures");
    const QImage picture = savePicture(dir_ / "pictures" / "board.png");
    ASSERT_EQ(picture.size(), kPictureSize);
    EXPECT_TRUE(desktop_->boxes.empty());
    EXPECT_EQ(desktop_->saveQuestions.at(0).proposedName, "Spring Cup.png");

    const BoardOnImage board;
    EXPECT_TRUE(reddish(picture.pixel(board.middleOf(1800, 2640, 360))));
    EXPECT_GT(inkIn(picture, board.slot(0)), 40) << "Aoki";
    EXPECT_EQ(inkIn(picture, board.slot(5)), 0) << "an empty slot";
    // Title, 2 x (5910, 120) on.
    EXPECT_GT(inkIn(picture, QRectF(788, 16, 120, 40)), 40);
    // The wallpaper at twice its size where nothing covers it: column 3, row 5, below the round
    // end of Line121.
    const QImage tile = QImage(":/vornak/wallpaper.bmp").convertToFormat(QImage::Format_RGB32);
    int same = 0;
    for (int y = 8; y < 81; ++y)
        for (int x = 0; x < 126; ++x)
            same += picture.pixel(2 * (3 * 126 + x) + 1, 2 * (5 * 81 + y) + 1) == tile.pixel(x, y);
    EXPECT_EQ(same, 126 * 73);
}

TEST_F(BoardPictureOnScreen, ThePictureIsTheSameWhateverTheWindowsSizeAndHidesWhatIsHidden) {
    const QImage fitted = savePicture(dir_ / "fitted.png");
    QWidget* top = desktop_->windowWidget(*board_);
    top->resize(1700, 1300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop_->twipsOf(*board_).scale > 1.5; }));
    EXPECT_EQ(savePicture(dir_ / "larger.png"), fitted);
    QTest::keyClick(top, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(savePicture(dir_ / "actual.png"), fitted);

    // The file list shows in the picture only while the board shows it.
    board_->mnuload.click();
    const QImage listed = savePicture(dir_ / "listed.png");
    EXPECT_NE(listed, fitted);
    EXPECT_EQ(listed.copy(300, 0, 1302, 1074), fitted.copy(300, 0, 1302, 1074));
}

TEST_F(BoardPictureOnScreen, AFailedWriteIsToldAndLeavesNothing) {
    const std::filesystem::path path = dir_ / "missing" / "board.png";
    desktop_->queueSavePath(programPath(path));
    board_->mnupicture.click();
    EXPECT_EQ(desktop_->boxes,
              (std::vector<std::string>{programPath(path) + "を書き込めませんでした。"}));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace vornak
