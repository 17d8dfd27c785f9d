#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

#include "vornak/board/board_layout.h"

namespace vornak {

// Reading the board back from a picture of it, or from a printed page, where one twip of the
// content box is `k` pixels from `origin`.
struct BoardOnImage {
    QPointF origin;
    double k = 2.0 / 15.0;

    // Inside its border, which is 2 pixels wide at one pixel per 15 twips.
    QRectF slot(int index) const {
        const double left = index < 16 ? 240 : 10200;
        return QRectF(origin.x() + (left + 30) * k, origin.y() + (slotTop(index) + 30) * k,
                      (1575 - 60) * k, (375 - 60) * k);
    }
    // The middle of a horizontal line running from x1 to x2 at y, in twips.
    QPoint middleOf(int x1, int x2, int y) const {
        return QPointF(origin.x() + (x1 + x2) / 2.0 * k, origin.y() + y * k).toPoint();
    }
};

// Pixels darker than mid grey inside a rectangle, 2 pixels from its edges.
inline int inkIn(const QImage& image, QRectF r) {
    int ink = 0;
    const QRect inner = r.toRect().adjusted(2, 2, -2, -2);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++ink;
    return ink;
}

inline bool reddish(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

}  // namespace vornak
