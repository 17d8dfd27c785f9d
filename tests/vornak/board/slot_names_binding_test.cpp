#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <string>

#include "tests/support/accessible_names.h"
#include "tests/vornak/board/board_on_screen.h"

namespace vornak {

namespace {

// Where dark pixels lie inside `box` of `image`; empty when there are none.
QRect inkIn(const QImage& image, QRect box) {
    QRect ink;
    box &= image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

class LongNames : public BoardOnScreenBase {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        openBoard({"Aoki"});
        // One pixel per 15 twips.
        QWidget* top = desktop_->windowWidget(*board_);
        top->resize(801, 537 + static_cast<QMainWindow*>(top)->menuBar()->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return desktop_->twipsOf(*board_).scale == 1.0; }));
    }
};

struct Row {
    const char* what;
    const char* text;
};
const Row kNames[] = {
    {"short", "Aoki"},
    {"mixed", "ジョン・スミス・ジュニア"},
    {"ten", "高橋ゴンザレス健太郎"},
    {"twelve", "一二三四五六七八九十一二"},
    {"thirty", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"},
    {"spaces", "Christopher Alexander Jr."},
};

}  // namespace

TEST_F(LongNames, ASlotNameLiesOnOneLineInsideItsSlot) {
    for (const Row& row : kNames) {
        SCOPED_TRACE(row.what);
        forms::Label& slot = board_->Label1(0);
        slot.setCaption(row.text);
        QWidget* label = desktop_->widgetFor(slot);
        const QRect inner = label->geometry().adjusted(2, 2, -2, -2);
        const QRect ink = inkIn(grabClient(), inner);
        ASSERT_FALSE(ink.isEmpty());
        const double line = QFontMetricsF(label->font()).height();
        EXPECT_LE(ink.height(), line);
        EXPECT_TRUE(accessibleText(label, QAccessible::Description) == row.text ||
                    accessibleText(label) == row.text);
        EXPECT_TRUE(label->toolTip().isEmpty() || label->toolTip() == QString::fromUtf8(row.text));
    }
}

}  // namespace vornak
