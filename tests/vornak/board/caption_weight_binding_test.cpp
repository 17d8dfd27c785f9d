#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include "common/qt/label_binding.h"
#include "tests/vornak/board/board_on_screen.h"

namespace vornak {

namespace {

// Pixels darker than mid grey inside `box`.
int inkIn(const QImage& image, QRect box) {
    int ink = 0;
    box &= image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

class CaptionWeight : public BoardOnScreenBase {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        openBoard({"高橋ゴンザレス"});
        board_->title.setCaption("全日本選手権");
    }
    void sizeClient(QSize size) {
        QWidget* top = desktop_->windowWidget(*board_);
        top->resize(size.width(),
                    size.height() + static_cast<QMainWindow*>(top)->menuBar()->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return desktop_->clientArea(*board_)->size() == size; }));
    }
};

}  // namespace

// This runs on a screen of one and one of two device pixels per pixel. A bold that the face
// lacks is drawn thicker than its regular weight whatever the screen's density and the fit.
TEST_F(CaptionWeight, SlotNamesAndTheTitleAreBoldAtEveryScale) {
    // The board at 1, 2 and 4 times its size: the title reaches 76 pixels.
    for (QSize client : {QSize(801, 537), QSize(1602, 1074), QSize(3204, 2148)}) {
        sizeClient(client);
        for (forms::Label* caption : {&board_->Label1(0), &board_->title}) {
            auto* label = static_cast<qtforms::LabelWidget*>(desktop_->widgetFor(*caption));
            const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const qreal density = shown.devicePixelRatio();
            SCOPED_TRACE(testing::Message() << client.width() << "x" << client.height() << ", "
                                            << caption->name() << ", density " << density);
            const QRect box = label->captionBox();
            const QRect inner(box.topLeft() * density, box.size() * density);

            // The same caption in the regular weight, drawn at the device's own size.
            QFont regular = label->font();
            regular.setPointSizeF(regular.pointSizeF() * density);
            regular.setBold(false);
            QImage plain(shown.size(), QImage::Format_RGB32);
            plain.fill(Qt::white);
            QPainter p(&plain);
            p.setFont(regular);
            p.setPen(Qt::black);
            p.drawText(inner, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                       label->look().text);
            p.end();

            const int bold = inkIn(shown, inner), thin = inkIn(plain, inner);
            ASSERT_GT(thin, 0);
            EXPECT_GT(bold, 1.4 * thin) << bold << " against " << thin;
        }
    }
}

}  // namespace vornak
