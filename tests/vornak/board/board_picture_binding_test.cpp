#include <gtest/gtest.h>

#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <filesystem>

#include "tests/vornak/board/board_on_screen.h"
#include "vornak/board/board_layout.h"

namespace vornak {

namespace {

// 2 pixels per 15 twips of the board's content box, 12015 x 8055 twips.
constexpr QSize kPictureSize(1602, 1074);

class BoardPictureOnScreen : public BoardOnScreenBase {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        openBoard({"Aoki", "Baba"});
        QTest::mousePress(desktop_->widgetFor(board_->Label1(0)), Qt::LeftButton);
        ASSERT_TRUE(board_->marked(1));
    }

    QImage savePicture(const std::filesystem::path& path) {
        desktop_->queueSavePath(path.string());
        board_->mnupicture.click();
        return QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
    }

    // Pixels darker than mid grey inside a rectangle of the picture, its edges left out.
    static int inkIn(const QImage& image, QRectF r) {
        int ink = 0;
        const QRect inner = r.toRect().adjusted(4, 4, -4, -4);
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    ++ink;
        return ink;
    }
    // A slot's place in a picture `scale` times 2 pixels per 15 twips, from `origin`.
    static QRectF slotIn(int slot, QPointF origin, double scale) {
        const double k = 2.0 / 15.0 * scale;
        const double left = slot < 16 ? 240 : 10200;
        return QRectF(origin.x() + left * k, origin.y() + slotTop(slot) * k, 1575 * k, 375 * k);
    }
    static QPointF line1MiddleIn(QPointF origin, double scale) {
        const double k = 2.0 / 15.0 * scale;
        return QPointF(origin.x() + (1800 + 2640) / 2 * k, origin.y() + 360 * k);
    }
    static bool reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
};

}  // namespace

TEST_F(BoardPictureOnScreen, TheSavedPictureIsTheContentBoxAtTwoPixelsPer15Twips) {
    // Any folder the person picks.
    std::filesystem::create_directory(dir_ / "pictures");
    const QImage picture = savePicture(dir_ / "pictures" / "board.png");
    ASSERT_EQ(picture.size(), kPictureSize);
    EXPECT_TRUE(desktop_->boxes.empty());
    EXPECT_EQ(desktop_->saveQuestions.at(0).proposedName, "Spring Cup.png");

    EXPECT_TRUE(reddish(picture.pixel(line1MiddleIn({0, 0}, 1).toPoint())));
    EXPECT_GT(inkIn(picture, slotIn(0, {0, 0}, 1)), 40) << "Aoki";
    EXPECT_EQ(inkIn(picture, slotIn(5, {0, 0}, 1)), 0) << "an empty slot";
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
    desktop_->queueSavePath(path.string());
    board_->mnupicture.click();
    EXPECT_EQ(desktop_->boxes,
              (std::vector<std::string>{path.string() + "を書き込めませんでした。"}));
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Printed to a PDF file; pdftoppm turns its page into a PNG.
TEST_F(BoardPictureOnScreen, PrintPutsThePictureOnOneLandscapePageFittedAndCentred) {
    board_->mnuorange.click();  // a plain background shows where the picture ends
    const std::filesystem::path pdf = dir_ / "board.pdf";
    desktop_->queuePrintFile(pdf.string());
    board_->mnuprint.click();
    EXPECT_TRUE(desktop_->boxes.empty());
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const QString page = QString::fromStdString((dir_ / "page").string());
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile",
                                             QString::fromStdString(pdf.string()), page}),
              0);
    const QImage image = QImage(page + ".png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), image.height()) << "landscape";

    // The picture is where the page stops being white.
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                inked |= QRect(x, y, 1, 1);
    ASSERT_FALSE(inked.isEmpty());
    const double scale = inked.width() / double(kPictureSize.width());
    EXPECT_NEAR(inked.height(), kPictureSize.height() * scale, 3);
    // Centred: as much paper on the left as on the right, and above as below.
    EXPECT_NEAR(inked.left(), image.width() - 1 - inked.right(), 3);
    EXPECT_NEAR(inked.top(), image.height() - 1 - inked.bottom(), 3);
    // Fitted: it reaches the printable area on one side, within the usual margins.
    EXPECT_TRUE(inked.left() < image.width() / 10 || inked.top() < image.height() / 10);

    const QPointF origin = inked.topLeft();
    EXPECT_TRUE(reddish(image.pixel(line1MiddleIn(origin, scale).toPoint())));
    EXPECT_GT(inkIn(image, slotIn(0, origin, scale)), 10) << "Aoki";
    EXPECT_GT(inkIn(image, slotIn(1, origin, scale)), 10) << "Baba";
    EXPECT_EQ(inkIn(image, slotIn(5, origin, scale)), 0) << "an empty slot";
}

TEST_F(BoardPictureOnScreen, ACancelledPrintPrintsNothing) {
    desktop_->queuePrintFile("");
    board_->mnuprint.click();
    EXPECT_EQ(desktop_->printRequests, 1);
    EXPECT_TRUE(desktop_->boxes.empty());
}

}  // namespace vornak
