#include "common/qt/caption_drawing.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace qtforms {

namespace {

// Glyphs this large, in device pixels, are filled as outlines by the toolkit.
constexpr qreal kLargestCachedGlyph = 64;
// A face without a bold of its own is thickened by this share of its size, as the toolkit does.
constexpr qreal kEmboldening = 1.0 / 24;

QFont sized(QFont font, qreal points) {
    font.setPointSizeF(points);
    return font;
}

// Logical pixels of the font on the device, before the painter's transform.
qreal pixelSize(const QFont& font, const QPaintDevice* device) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * (device ? device->logicalDpiY() : 96) / 72.0;
}

// The toolkit thickens the glyphs of a face that has no bold only while it renders them at
// their own pixel size, below kLargestCachedGlyph: scaled by a high-density screen, or larger,
// they come out regular.
bool boldWouldBeLost(const QPainter& p, const QFont& font) {
    if (!font.bold() || !p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QFontInfo face(font);
    if (QFontDatabase::bold(face.family(), face.styleName()))
        return false;
    const qreal scale = std::sqrt(std::abs(p.deviceTransform().determinant()));
    return std::abs(scale - 1) > 1e-6 || pixelSize(font, p.device()) * scale >= kLargestCachedGlyph;
}

// The regular outlines, filled and stroked around by the toolkit's thickening. The synthetic
// bold has the regular advances, so the line is laid out as the bold one would be.
void drawEmboldened(QPainter& p, const QRectF& line, const QString& text, const QFont& font,
                    Qt::Alignment align) {
    QFont regular = font;
    regular.setBold(false);
    const QFontMetricsF metrics(regular, p.device());
    const qreal advance = metrics.horizontalAdvance(text);
    qreal x = line.left();
    if (align & Qt::AlignHCenter)
        x += (line.width() - advance) / 2;
    else if (align & Qt::AlignRight)
        x = line.right() - advance;
    QPainterPath outline;
    outline.addText(QPointF(x, line.top() + metrics.ascent()), regular, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = p.pen().color();
    p.setPen(QPen(ink, pixelSize(font, p.device()) * kEmboldening, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(outline);
    p.restore();
}

// The sizes a caption too wide for its box is tried at, in pixels of the device before the
// painter's transform: whole pixels on screen and in the picture, where the toolkit draws text
// in whole pixels, and tenths of a point on paper.
struct CaptionSizes {
    qreal smallest, step;
};

CaptionSizes captionSizes(SmallestCaption smallest, qreal pixels, qreal dpi, qreal scale) {
    switch (smallest.unit) {
        case SmallestCaption::Unit::Pixels:
            return {std::ceil(smallest.size / scale - 1e-6), 1};
        case SmallestCaption::Unit::Points: {
            const qreal point = dpi / 72 / scale;
            return {smallest.size * point, point / 10};
        }
        case SmallestCaption::Unit::FontShare:
            break;
    }
    return {std::ceil(pixels * smallest.size - 1e-6), 1};
}

}  // namespace

FittedCaption fitCaption(const QString& caption, const QFont& font, qreal width,
                         const QPaintDevice* device, SmallestCaption least, qreal scale) {
    const qreal full = QFontMetricsF(font, device).horizontalAdvance(caption);
    if (full <= width || font.pointSizeF() <= 0)
        return {caption, font};
    const qreal dpi = device ? device->logicalDpiY() : 96;
    const qreal pixels = font.pointSizeF() * dpi / 72;
    const CaptionSizes sizes = captionSizes(least, pixels, dpi, scale);
    const qreal smallest = std::max(sizes.smallest, sizes.step);
    const auto fits = [&](qreal size) {
        return QFontMetricsF(sized(font, size * 72 / dpi), device).horizontalAdvance(caption) <=
               width;
    };
    // The advance grows about in step with the size; start just above where that puts it.
    qreal size = std::min(std::ceil(pixels / sizes.step) - 1,
                          std::floor(pixels * width / full / sizes.step) + 1) *
                 sizes.step;
    for (; size > smallest + 1e-9; size -= sizes.step)
        if (fits(size))
            return {caption, sized(font, size * 72 / dpi)};
    const QFont floor = sized(font, smallest * 72 / dpi);
    if (fits(smallest))
        return {caption, floor};
    return {QFontMetricsF(floor, device).elidedText(caption, Qt::ElideRight, width), floor};
}

void drawCaption(QPainter& p, const QRectF& box, const QString& caption, const QFont& font,
                 Qt::Alignment align, SmallestCaption smallest) {
    const qreal scale = std::sqrt(std::abs(p.deviceTransform().determinant()));
    if (smallest.unit == SmallestCaption::Unit::Points && std::abs(scale - 1) > 1e-6) {
        // Fonts come in whole pixels of the device before the transform: drawn in the page's
        // own pixels, a caption may take any size.
        p.save();
        p.scale(1 / scale, 1 / scale);
        drawCaption(p, QRectF(box.topLeft() * scale, box.size() * scale), caption,
                    sized(font, font.pointSizeF() * scale), align, smallest);
        p.restore();
        return;
    }
    const FittedCaption fit = fitCaption(caption, font, box.width(), p.device(), smallest, scale);
    QRectF line = box;
    if (fit.font != font)
        line.setTop(box.top() + (QFontMetricsF(font, p.device()).height() -
                                 QFontMetricsF(fit.font, p.device()).height()) /
                                    2);
    const Qt::Alignment horizontal = align & Qt::AlignHorizontal_Mask;
    if (boldWouldBeLost(p, fit.font)) {
        drawEmboldened(p, line, fit.text, fit.font, horizontal);
        return;
    }
    p.setFont(fit.font);
    p.drawText(line, static_cast<int>(horizontal | Qt::AlignTop) | Qt::TextSingleLine, fit.text);
}

}  // namespace qtforms
