#include <gtest/gtest.h>

#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "common/qt/convert.h"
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
    // 12015 / 15 * 2 is 1602 and 8055 / 15 * 2 is 1074.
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
    // Each tile pixel covers 2 x 2 picture pixels, and the lower right one is read: tile pixel (0,
    // 8) is compared with picture pixel (757, 827). The first 8 rows are skipped because of the
    // line's end, leaving 73 of 81.
    for (int y = 8; y < 81; ++y)
        for (int x = 0; x < 126; ++x)
            same += picture.pixel(2 * (3 * 126 + x) + 1, 2 * (5 * 81 + y) + 1) == tile.pixel(x, y);
    EXPECT_EQ(same, 126 * 73);
}

TEST_F(BoardPictureOnScreen, ThePictureIsTheSameWhateverTheWindowsSizeAndHidesWhatIsHidden) {
    const QImage fitted = savePicture(dir_ / "fitted.png");
    QWidget* top = desktop_->windowWidget(*board_);
    top->resize(1700, 1300);
    // The resize takes effect through the event loop. Without this wait, the second picture could
    // be taken at the old size and prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop_->twipsOf(*board_).scale > 1.5; }));
    EXPECT_EQ(savePicture(dir_ / "larger.png"), fitted);
    QTest::keyClick(top, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(savePicture(dir_ / "actual.png"), fitted);

    // The file list shows in the picture only while the board shows it.
    board_->mnuload.click();
    const QImage listed = savePicture(dir_ / "listed.png");
    EXPECT_NE(listed, fitted);
    // The file list is 1815 twips wide, which is 242 pixels here, so from column 300 on the two
    // pictures have to agree.
    EXPECT_EQ(listed.copy(300, 0, 1302, 1074), fitted.copy(300, 0, 1302, 1074));
}

// The title's box in the picture, 2 x (5910, 120) on, ends half a printed line short of the right
// half.
TEST_F(BoardPictureOnScreen, TheTitleShrinksTo16PixelsInThePictureBeforeItIsCut) {
    const QRect titleBox(788, 16, 2 * (9285 - 5910) / 15, 2 * 345 / 15);
    // Where the caption's ink lies, and how much of it is in the last `width` pixels of it.
    const auto inkOf = [&](const QImage& picture, QRect& ink, int width) {
        ink = QRect();
        const QRect inner = titleBox.adjusted(3, 3, -3, -3);
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (qGray(picture.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        int last = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.right() - width + 1; x <= ink.right(); ++x)
                last += qGray(picture.pixel(x, y)) < 128;
        return last;
    };
    // 22 full-width characters and a black square: whole at 19 pixels, cut at 23, the 60 % of
    // the title's 38 pixels that the screen allows.
    const QString whole = QString::fromUtf8("第１回全日本オープン選手権大会春季東京決勝戦■");
    board_->title.setCaption(qtforms::utf8(whole));
    QRect wholeInk;
    const int square = inkOf(savePicture(dir_ / "whole.png"), wholeInk, 12);
    EXPECT_GT(square, 100) << "the square ends the caption";
    EXPECT_LE(wholeInk.right(), titleBox.right() - 2);
    EXPECT_FALSE(desktop_->widgetFor(board_->title)->toolTip().isEmpty()) << "cut on screen";

    const QString longer =
        whole.chopped(1) + QString::fromUtf8("記念特別招待試合一二三四五六七八九十■");
    board_->title.setCaption(qtforms::utf8(longer));
    QRect cutInk;
    EXPECT_LT(inkOf(savePicture(dir_ / "cut.png"), cutInk, 12), 40) << "an ellipsis, no square";
    // Drawn at 16 pixels: the glyphs are 16/19 as tall as those of the whole one.
    EXPECT_NEAR(cutInk.height(), wholeInk.height() * 16.0 / 19, 1.5);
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
