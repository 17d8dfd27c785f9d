#pragma once

#include <QRect>
#include <QtGlobal>

class QScreen;

namespace qtforms {

// 1440 twips make one logical inch; a window that fits its screen multiplies that by `scale`.
struct Twips {
    double dpiX = 96.0;
    double dpiY = 96.0;
    double scale = 1.0;

    static Twips forScreen(const QScreen* screen);
    Twips scaled(double by) const { return {dpiX, dpiY, by}; }

    int x(int twips) const { return qRound(twips * dpiX * scale / 1440.0); }
    int y(int twips) const { return qRound(twips * dpiY * scale / 1440.0); }
    int fromX(int pixels) const { return qRound(pixels * 1440.0 / (dpiX * scale)); }
    int fromY(int pixels) const { return qRound(pixels * 1440.0 / (dpiY * scale)); }
    QRect rect(int left, int top, int width, int height) const {
        return QRect(x(left), y(top), x(width), y(height));
    }
    // A size given in pixels or points at the design size.
    qreal size(qreal designed) const { return designed * scale; }
};

}  // namespace qtforms
