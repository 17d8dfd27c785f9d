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

}  // namespace

FittedCaption fitCaption(const QString& caption, const QFont& font, qreal width,
                         const QPaintDevice* device) {
    const qreal full = QFontMetricsF(font, device).horizontalAdvance(caption);
    if (full <= width || font.pointSizeF() <= 0)
        return {caption, font};
    // The toolkit draws text in whole pixels of the device: each smaller size is one pixel less.
    const qreal dpi = device ? device->logicalDpiY() : 96;
    const qreal pixels = font.pointSizeF() * dpi / 72;
    const int smallest = static_cast<int>(std::ceil(pixels * kSmallestCaption - 1e-6));
    // The advance grows about in step with the size; start just above where that puts it.
    int size = std::min(static_cast<int>(std::ceil(pixels)) - 1,
                        static_cast<int>(pixels * width / full) + 1);
    for (; size >= smallest && size > 0; --size) {
        const QFont smaller = sized(font, size * 72 / dpi);
        if (QFontMetricsF(smaller, device).horizontalAdvance(caption) <= width)
            return {caption, smaller};
    }
    const QFont floor = sized(font, std::max(smallest, 1) * 72 / dpi);
    return {QFontMetricsF(floor, device).elidedText(caption, Qt::ElideRight, width), floor};
}

void drawCaption(QPainter& p, const QRectF& box, const QString& caption, const QFont& font,
                 Qt::Alignment align) {
    const FittedCaption fit = fitCaption(caption, font, box.width(), p.device());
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
