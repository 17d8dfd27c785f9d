/*
 * Checks how slot names and the title are drawn when they are too long for their label: smaller on
 * one line, then cut with an ellipsis once the smallest size is reached. Each test sets a text,
 * grabs the window or saves the picture, and hands the image to checkDrawn(), which compares the
 * pixels with what fitCaption() says should be drawn. The tests also hold that the full text
 * survives a shortened drawing, in the model, the tool tip and what a screen reader hears. The
 * sizes depend on SetUp() having brought the board to one pixel per 15 twips.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <functional>
#include <string>

#include "common/qt/caption_drawing.h"
#include "common/qt/convert.h"
#include "common/qt/label_binding.h"
#include "tests/support/accessible_names.h"
#include "tests/vornak/board/board_on_screen.h"

namespace vornak {

namespace {

// A fraction of the label's own font size, not a size in points: it is multiplied by the font's
// size wherever it is used.
constexpr double kScreenSmallest = qtforms::smallestCaption(qtforms::LabelLook::Screen).size;

// Where pixels that are not white lie inside `box` of `image`; empty when there are none.
QRect inkIn(const QImage& image, QRect box) {
    // Grows from a null rectangle by one pixel at a time, so the result is the bounding box of the
    // ink. The limit of 250 takes in the faint edges of smoothed glyphs as well.
    QRect ink;
    // Cut to the image so that pixel() is never asked for a point outside it. A null image leaves
    // nothing to scan and gives an empty result.
    box &= image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qGray(image.pixel(x, y)) < 250)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A caption as the label drew it before any caption was fitted: wrapped at the label's width.
QImage drawnAsBefore(QSize size, QRect inner, const QString& text, const QFont& font) {
    // The image has the size of the label alone, so `inner` must be given relative to the label's
    // corner, not the window's.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(inner, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    return image;
}

QString repeated(const char* utf8, int times) {
    return QString::fromUtf8(utf8).repeated(times);
}

// The text is a function because the boundary rows can be built only once the label's width and
// font are known.
struct Row {
    const char* what;
    // Given the label's width for text at its font, and that font.
    std::function<QString(qreal, const QFont&)> text;
};

// As many full-width characters as fit, and one more.
QString fitting(qreal width, const QFont& font, int extra) {
    // Measures the string with one more character before adding it, so the loop stops at the
    // longest that fits. With a width of 100 and characters 12 wide it stops at 8, as 9 would need
    // 108; `extra` of 1 then gives the shortest string that is too long.
    QString s;
    while (QFontMetricsF(font).horizontalAdvance(s + QString::fromUtf8("あ")) <= width)
        s += QString::fromUtf8("あ");
    return s + repeated("あ", extra);
}

// The two fitted rows lie on either side of the limit. The rows with spaces offer places where a
// label that wraps would break the line.
const Row kRows[] = {
    {"short", [](qreal, const QFont&) { return QStringLiteral("Aoki"); }},
    {"exactly fitting", [](qreal w, const QFont& f) { return fitting(w, f, 0); }},
    {"one character too long", [](qreal w, const QFont& f) { return fitting(w, f, 1); }},
    {"12 full-width",
     [](qreal, const QFont&) { return QString::fromUtf8("高橋ゴンザレス健太郎一二"); }},
    {"30 full-width", [](qreal, const QFont&) { return repeated("一二三四五六七八九十", 3); }},
    {"mixed half-width",
     [](qreal, const QFont&) { return QString::fromUtf8("ジョン・スミス・ジュニア Jr."); }},
    {"half-width with spaces",
     [](qreal, const QFont&) { return QStringLiteral("Christopher Alexander"); }},
};

// Opens a board of one name at a known scale and holds the checks that the slot and title tests
// share.
class LongNames : public BoardOnScreenBase {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        openBoard({"Aoki"});
        // One pixel per 15 twips.
        QWidget* top = desktop_->windowWidget(*board_);
        // The menu bar takes its height from the window, so it is added to leave a client area of
        // 801 by 537. The new size may arrive later, hence the wait for the scale.
        top->resize(801, 537 + static_cast<QMainWindow*>(top)->menuBar()->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return desktop_->twipsOf(*board_).scale == 1.0; }));
    }

    // Checks a caption drawn inside the border of `label` in `image` at `scale` pixels per 15
    // twips, by a label whose font is `font`.
    static void checkDrawn(const QImage& image, QRect label, const QString& text, const QFont& font,
                           int scale) {
        // The border takes 2 pixels on each side, so a label 100 wide leaves 96. This is the
        // `width() - 4` that the tests reckon with.
        const QRect inner = label.adjusted(2, 2, -2, -2);
        const qtforms::FittedCaption drawn =
            qtforms::fitCaption(text, font, inner.width(), nullptr);
        const QRect ink = inkIn(image, inner);
        ASSERT_FALSE(ink.isEmpty());
        // One line, in the line the label's font fills.
        const QFontMetricsF own(font);
        // The line height is that of the label's full-size font, even for a shrunken text. A
        // wrapped second line would put ink below it.
        EXPECT_GE(ink.top(), inner.top());
        EXPECT_LE(ink.bottom(), inner.top() + own.height());
        // The ink is the string drawn, at the size drawn.
        const QFontMetricsF metrics(drawn.font);
        const qreal advance = metrics.horizontalAdvance(drawn.text);
        // Ink and advance differ a little by the blank space at the sides of the glyphs, so 2
        // pixels are allowed on screen and 4 in the doubled picture.
        EXPECT_NEAR(ink.width(), advance, 2 * scale) << drawn.text.toStdString();
        EXPECT_LE(advance, inner.width());

        const qreal size = font.pointSizeF(), shown = drawn.font.pointSizeF();
        // Three outcomes: a text that fits is left alone, a longer one is drawn whole but smaller,
        // and the rest are cut.
        if (own.horizontalAdvance(text) <= inner.width()) {
            EXPECT_EQ(drawn.text, text);
            EXPECT_EQ(shown, size);
            // Moves the inner box to the label's own coordinates: for a label at (394, 8) it
            // starts at (396, 10) in the window and at (2, 2) in this image.
            const QImage before =
                drawnAsBefore(label.size(), inner.translated(-label.topLeft()), text, font);
            EXPECT_EQ(image.copy(inner), before.copy(inner.translated(-label.topLeft())))
                << "looks as it always did";
        } else if (drawn.text == text) {
            EXPECT_LT(shown, size);
            EXPECT_GE(shown, size * kScreenSmallest);
            // Just enough: a pixel larger would not fit.
            QFont larger = drawn.font;
            // 0.75 points are one pixel at 96 dots per inch.
            larger.setPointSizeF(shown + 0.75);
            EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(text), inner.width());
        } else {
            // U+2026 is the ellipsis. With it taken off, what is left must be the beginning of the
            // text, so nothing was dropped from the middle.
            EXPECT_TRUE(drawn.text.endsWith(QChar(0x2026)));
            EXPECT_TRUE(text.startsWith(drawn.text.chopped(1)));
            EXPECT_NEAR(shown, size * kScreenSmallest, 0.75);
            QFont larger = drawn.font;
            // Even one step below the smallest size the whole text is too wide, so cutting it was
            // not premature.
            larger.setPointSizeF(size * kScreenSmallest - 0.75);
            EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(text), inner.width())
                << "cut only below the smallest size";
        }
    }

    // The path is queued first because the click asks for it. RGB32 matches the format of
    // drawnAsBefore(), which the comparison of images needs. If no file was written the image is
    // null, and checkDrawn() stops at its check for ink.
    QImage savePicture() {
        const std::string path = programPath(dir_ / "board.png");
        desktop_->queueSavePath(path);
        board_->mnupicture.click();
        return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

TEST_F(LongNames, ASlotNameIsDrawnWholeOnOneLineSmallerOrCutBelowTheSmallestSize) {
    forms::Label& slot = board_->Label1(0);
    QWidget* label = desktop_->widgetFor(slot);
    // Taken before the first rename, so every row is judged against the same full-size font.
    const QFont font = label->font();
    QFont twice = font;
    twice.setPointSizeF(font.pointSizeF() * 2);
    for (const Row& row : kRows) {
        const QString text = row.text(label->width() - 4, font);
        SCOPED_TRACE(testing::Message() << row.what << ": " << text.toStdString());
        // Renamed as the person does it, so that the board tells the new name.
        board_->mnumember.click();
        slot.mouseDown(forms::kLeftButton);
        board_->Text1.setText(qtforms::utf8(text));
        board_->Text1.keyPress(forms::kEnterKey);
        ASSERT_EQ(board_->mflg, 0);
        {
            SCOPED_TRACE("on screen");
            checkDrawn(grabClient(), label->geometry(), text, font, 1);
        }
        {
            SCOPED_TRACE("in the picture, twice as large");
            // The saved picture doubles the board, so the label's place and size are doubled and
            // the font with them.
            const QRect inPicture(label->x() * 2, label->y() * 2, label->width() * 2,
                                  label->height() * 2);
            checkDrawn(savePicture(), inPicture, text, twice, 2);
        }
        EXPECT_EQ(slot.caption(), qtforms::utf8(text)) << "the model keeps the whole name";
        const bool whole = QFontMetricsF(font).horizontalAdvance(text) <= label->width() - 4;
        // The tool tip depends on the full-size width alone: a name that is shrunk but still whole
        // has one too.
        EXPECT_EQ(label->toolTip(), whole ? QString() : text);
        // Name and description are searched together, since the full text may be given in either.
        const std::string heard =
            accessibleText(label) + "\n" + accessibleText(label, QAccessible::Description);
        EXPECT_NE(heard.find(qtforms::utf8(text)), std::string::npos) << "read out whole";
    }
}

// Unlike a slot, this label changes its width with its text, so its geometry is read again after
// each new caption.
TEST_F(LongNames, TheTitleGrowsFromItsCornerUpToHalfALineShortOfTheRightHalf) {
    QWidget* label = desktop_->widgetFor(board_->title);
    const QFont font = label->font();
    // The right half's first connector is 5 pixels wide at x 624, 10 on white paper.
    const double lineEdge = 624 - 5;
    const QString titles[] = {
        QStringLiteral("Spring Cup"),
        QString::fromUtf8("第１回全日本オープン選手権大会"),
        repeated("第１回全日本オープン選手権大会", 2),
    };
    for (const QString& text : titles) {
        SCOPED_TRACE(text.toStdString());
        board_->title.setCaption(qtforms::utf8(text));
        const QRect at = label->geometry();
        EXPECT_EQ(at.topLeft(), QPoint(394, 8));
        const qreal wanted = QFontMetricsF(font).horizontalAdvance(text) + 4;
        // The width follows the text plus the two borders until it meets the limit: an advance of
        // 100 gives 104, while a long title stops at 619 - 394 = 225. One pixel is allowed for
        // rounding to whole pixels.
        EXPECT_NEAR(at.width(), std::min<qreal>(wanted, lineEdge - 394), 1);
        EXPECT_LE(at.left() + at.width(), lineEdge);
        checkDrawn(grabClient(), at, text, font, 1);
        EXPECT_EQ(board_->caption(), qtforms::utf8(text));
        EXPECT_EQ(label->toolTip(), wanted <= at.width() ? QString() : text);
        const std::string heard =
            accessibleText(label) + "\n" + accessibleText(label, QAccessible::Description);
        EXPECT_NE(heard.find(qtforms::utf8(text)), std::string::npos) << "read out whole";
    }
}

}  // namespace vornak
