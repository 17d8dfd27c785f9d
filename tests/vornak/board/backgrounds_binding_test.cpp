/*
 * Checks the board's wallpaper pixel by pixel as it appears on screen. The fixture opens a board
 * at actual size and works out which part of the client area is bare background. The test compares
 * that region with the tile image, then switches to cream and expects one flat colour in the same
 * region. The scale has to be set first, as a scaled tile would not match its source.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <memory>

#include "common/qt/client_area.h"
#include "common/qt/qt_desktop.h"
#include "tests/vornak/board/board_on_screen.h"
#include "vornak/board/form2.h"

namespace vornak {

class WallpaperOnScreen : public BoardOnScreenBase {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        openBoard({"Aoki"});
        // At its actual size the tile shows pixel for pixel.
        QTest::keyClick(desktop_->windowWidget(*board_), Qt::Key_0, Qt::ControlModifier);
        ASSERT_EQ(desktop_->twipsOf(*board_).scale, 1.0);
    }

    // The pixels of the client area where the background shows: no control, no line.
    QRegion background() const {
        const qtforms::Twips t = desktop_->twipsOf(*board_);
        // Starts with the whole client area and cuts out what covers it; hidden controls cover
        // nothing and are skipped.
        QRegion open(desktop_->clientArea(*board_)->rect());
        for (const forms::Control* c : board_->controls()) {
            if (!c->visible())
                continue;
            if (const auto* line = dynamic_cast<const forms::Line*>(c))
                open -= qtforms::lineBounds(*line, t);
            else if (desktop_->widgetFor(*c))
                open -= t.rect(c->left(), c->top(), c->width(), c->height()).adjusted(-2, -2, 2, 2);
        }
        return open;
    }
};

TEST_F(WallpaperOnScreen, TilesShowUnchangedOverWhiteAndCreamErasesThem) {
    const QImage tile = QImage(":/vornak/wallpaper.bmp").convertToFormat(QImage::Format_RGB32);
    // At 15 twips to the pixel, 1890 / 15 = 126 and 1215 / 15 = 81.
    ASSERT_EQ(tile.size(), QSize(126, 81));
    // Drawn at its own size: 1890 x 1215 twips.
    ASSERT_EQ(desktop_->twipsOf(*board_).rect(0, 0, 1890, 1215).size(), tile.size());
    const QImage shown = grabClient();
    const QRegion open = background();

    int compared = 0, coloured = 0;
    for (const QRect& r : open) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                // Tiling starts at the corner of the client area, so x = 130 reads tile column 130
                // % 126 = 4.
                const QRgb want = tile.pixel(x % tile.width(), y % tile.height());
                ASSERT_EQ(shown.pixel(x, y), want) << x << ", " << y;
                ++compared;
                if (want != qRgb(255, 255, 255))
                    ++coloured;
            }
        }
    }
    // Without these two bounds the loop could pass on an empty region, or on one where the tile is
    // only white.
    EXPECT_GT(compared, shown.width() * shown.height() / 2);
    EXPECT_GT(coloured, 10000);

    board_->mnucream.click();
    const QImage cream = grabClient();
    for (const QRect& r : open)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_EQ(cream.pixel(x, y), qRgb(255, 255, 192)) << x << ", " << y;
}

}  // namespace vornak
