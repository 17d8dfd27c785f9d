#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace qtforms {

// A label's caption is drawn on one line. When it is too wide for its box at the label's font it
// is drawn smaller, just enough to fit, down to the smallest size of the medium it is drawn on;
// below that it is cut with an ellipsis at that size.
struct SmallestCaption {
    // A share of the label's font, pixels of the device before the painter's transform, or
    // points of the page.
    enum class Unit { FontShare, Pixels, Points };
    Unit unit = Unit::FontShare;
    double size = 0.6;
};

struct FittedCaption {
    QString text;  // the caption, or its start and an ellipsis
    QFont font;
    bool whole(const QString& caption, const QFont& labelFont) const {
        return text == caption && font == labelFont;
    }
};

// Measured on `device`, the one it is drawn on, where one of its pixels is drawn `scale` pixels
// large.
FittedCaption fitCaption(const QString& caption, const QFont& font, qreal width,
                         const QPaintDevice* device, SmallestCaption smallest = {},
                         qreal scale = 1);

// The caption fitted into the top of `box`, aligned as `align` says, in the painter's pen. A
// smaller line sits in the middle of the line that the label's font would fill.
void drawCaption(QPainter& p, const QRectF& box, const QString& caption, const QFont& font,
                 Qt::Alignment align, SmallestCaption smallest = {});

}  // namespace qtforms
