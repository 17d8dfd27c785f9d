#pragma once

#include <QRect>
#include <QtGlobal>

class QScreen;

namespace qtforms {

// 1440 twips make one logical inch.
struct Twips {
    double dpiX = 96.0;
    double dpiY = 96.0;

    static Twips forScreen(const QScreen* screen);

    int x(int twips) const { return qRound(twips * dpiX / 1440.0); }
    int y(int twips) const { return qRound(twips * dpiY / 1440.0); }
    int fromX(int pixels) const { return qRound(pixels * 1440.0 / dpiX); }
    int fromY(int pixels) const { return qRound(pixels * 1440.0 / dpiY); }
    QRect rect(int left, int top, int width, int height) const {
        return QRect(x(left), y(top), x(width), y(height));
    }
};

}  // namespace qtforms
