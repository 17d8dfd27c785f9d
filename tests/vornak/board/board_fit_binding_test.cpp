#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <cmath>

#include "common/forms/content_box.h"
#include "tests/vornak/board/board_on_screen.h"
#include "vornak/board/board_layout.h"

namespace vornak {

namespace {

// The slots reach x 11775 and y 7935; the left margin of 240 and the title's top margin of
// 120 come again on the far sides. The file list at 0, 0 shows only when asked for.
constexpr int kContentWidth = 12015;
constexpr int kContentHeight = 8055;

class BoardFit : public BoardOnScreenBase {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        openBoard({"Aoki", "Baba", "Chiba", "Doi",  "Endo", "Fujii", "Goto",
                   "Hara", "Ito",  "Jo",    "Kato", "Mori", "Noda",  "Ono",
                   "Sato", "Ueda", "Abe",   "Ban",  "Endo", "Ii",    "Kubo"});
    }
    void sizeClient(QSize size) {
        QWidget* top = desktop_->windowWidget(*board_);
        top->resize(size.width(),
                    size.height() + static_cast<QMainWindow*>(top)->menuBar()->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return desktop_->clientArea(*board_)->size() == size; }));
    }
    QWidget* widgetAt(QPoint pixel) const { return desktop_->clientArea(*board_)->childAt(pixel); }
    // At that pixel of the client area, to whatever widget is there.
    void clickAt(QPoint pixel, Qt::MouseButton button) {
        QWidget* w = widgetAt(pixel);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, button, {}, w->mapFrom(desktop_->clientArea(*board_), pixel));
    }
    static int px(double s, int twips) { return static_cast<int>(std::lround(twips * s / 15.0)); }
};

}  // namespace

TEST_F(BoardFit, TheContentBoxIsTheSlotsAndLinesWithTheirMargin) {
    const forms::ContentBox box = forms::contentBox(*board_);
    EXPECT_EQ(box.width, kContentWidth);
    EXPECT_EQ(box.height, kContentHeight);
}

TEST_F(BoardFit, AClickAtAScaledPixelReachesTheSlotThere) {
    for (QSize size : {QSize(1602, 1200), QSize(1000, 545), QSize(600, 900)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        sizeClient(size);
        const double s =
            std::min(size.width() * 15.0 / kContentWidth, size.height() * 15.0 / kContentHeight);
        // The middle of slot 20 (right column, row 4) and the lower edge of the champion slot.
        const QPoint slot20(px(s, 10200 + 1575 / 2), px(s, slotTop(20) + 375 / 2));
        EXPECT_EQ(widgetAt(slot20), desktop_->widgetFor(board_->Label1(20)));
        clickAt(slot20, Qt::LeftButton);
        EXPECT_TRUE(board_->marked(70)) << "slot 20 goes through round 1";
        clickAt(slot20, Qt::RightButton);
        EXPECT_FALSE(board_->marked(70));
        // A pixel between the columns is the background, not a slot.
        EXPECT_EQ(widgetAt(QPoint(px(s, 9000), px(s, 3000))), nullptr);
    }
}

TEST_F(BoardFit, WallpaperTilesCoverTheWholeClientAreaScaled) {
    sizeClient(QSize(1602, 1400));
    const double s = 2.0;
    ASSERT_DOUBLE_EQ(desktop_->twipsOf(*board_).scale, s);
    board_->mnuwall.click();
    // The tiling reads the window's size in unscaled twips.
    const QSize frame = desktop_->windowWidget(*board_)->frameGeometry().size();
    EXPECT_EQ(board_->width(), static_cast<int>(std::lround(frame.width() * 15 / s)));
    EXPECT_EQ(board_->height(), static_cast<int>(std::lround(frame.height() * 15 / s)));
    const std::size_t columns = static_cast<std::size_t>(board_->width() / 1890 + 1);
    const std::size_t rows = static_cast<std::size_t>(board_->height() / 1215 + 1);
    EXPECT_EQ(board_->surface().size(), columns * rows);

    // A tile pixel shows at twice its place: here in the tile of column 3 and row 6, where
    // nothing covers the background.
    const QImage tile = QImage(":/vornak/wallpaper.bmp").convertToFormat(QImage::Format_RGB32);
    QPoint ink(-1, -1);
    for (int y = 0; y < tile.height() && ink.x() < 0; ++y)
        for (int x = 0; x < tile.width() && ink.x() < 0; ++x)
            if (tile.pixel(x, y) != qRgb(255, 255, 255))
                ink = QPoint(x, y);
    ASSERT_GE(ink.x(), 0);
    const QImage shown = grabClient();
    EXPECT_EQ(shown.pixel(2 * (3 * 126 + ink.x()) + 1, 2 * (6 * 81 + ink.y()) + 1),
              tile.pixel(ink));
    const forms::Window::PaintedPicture& last = board_->surface().back();
    EXPECT_GE(px(s, last.x + 1890), shown.width());
    EXPECT_GE(px(s, last.y + 1215), shown.height());
}

}  // namespace vornak
