#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace qtforms {

// A label's caption is drawn on one line. When it is too wide for its box at the label's font it
// is drawn smaller, just enough to fit, down to this share of that font; below that it is cut
// with an ellipsis at that size.
inline constexpr double kSmallestCaption = 0.6;

struct FittedCaption {
    QString text;  // the caption, or its start and an ellipsis
    QFont font;
    bool whole(const QString& caption, const QFont& labelFont) const {
        return text == caption && font == labelFont;
    }
};

// Measured on `device`, the one it is drawn on.
FittedCaption fitCaption(const QString& caption, const QFont& font, qreal width,
                         const QPaintDevice* device);

// The caption fitted into the top of `box`, aligned as `align` says, in the painter's pen. A
// smaller line sits in the middle of the line that the label's font would fill.
void drawCaption(QPainter& p, const QRectF& box, const QString& caption, const QFont& font,
                 Qt::Alignment align);

}  // namespace qtforms
