#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <memory>

#include "common/qt/client_area.h"
#include "common/qt/qt_desktop.h"
#include "tests/support/temp_dir.h"
#include "vornak/board/form2.h"

namespace {

forms::ControlSpec entrySpec(forms::Kind kind, const char* name) {
    forms::ControlSpec s;
    s.kind = kind;
    s.name = name;
    return s;
}

}  // namespace

class WallpaperOnScreen : public InTempDir {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        drawn_.addItem("Aoki");
        competition_.setText("Spring Cup");
        desktop_ = std::make_unique<qtforms::QtDesktop>("Vornak");
        board_ = std::make_unique<Form2>(*desktop_, drawn_, competition_);
        board_->show();
        QWidget* top = desktop_->windowWidget(*board_);
        ASSERT_NE(top, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !board_->Timer1.enabled(); }));
    }

    void TearDown() override {
        board_.reset();
        desktop_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InTempDir::TearDown();
    }

    QImage grabClient() const {
        return desktop_->clientArea(*board_)->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
    }

    // The pixels of the client area where the background shows: no control, no line.
    QRegion background() const {
        const qtforms::Twips& t = desktop_->twips();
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

    forms::ListBox drawn_{nullptr, entrySpec(forms::Kind::ListBox, "List3")};
    forms::TextBox competition_{nullptr, entrySpec(forms::Kind::TextBox, "Text2")};
    std::unique_ptr<qtforms::QtDesktop> desktop_;
    std::unique_ptr<Form2> board_;
};

TEST_F(WallpaperOnScreen, TilesShowUnchangedOverWhiteAndCreamErasesThem) {
    const QImage tile = QImage(":/vornak/wallpaper.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(tile.size(), QSize(126, 81));
    // Drawn at its own size: 1890 x 1215 twips.
    ASSERT_EQ(desktop_->twips().rect(0, 0, 1890, 1215).size(), tile.size());
    const QImage shown = grabClient();
    const QRegion open = background();

    int compared = 0, coloured = 0;
    for (const QRect& r : open) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb want = tile.pixel(x % tile.width(), y % tile.height());
                ASSERT_EQ(shown.pixel(x, y), want) << x << ", " << y;
                ++compared;
                if (want != qRgb(255, 255, 255))
                    ++coloured;
            }
        }
    }
    EXPECT_GT(compared, shown.width() * shown.height() / 2);
    EXPECT_GT(coloured, 10000);

    board_->mnucream.click();
    const QImage cream = grabClient();
    for (const QRect& r : open)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_EQ(cream.pixel(x, y), qRgb(255, 255, 192)) << x << ", " << y;
}
