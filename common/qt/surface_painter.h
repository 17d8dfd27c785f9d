#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <memory>
#include <vector>

#include "common/forms/window.h"
#include "common/qt/twips.h"

class QPainter;

namespace qtforms {

// A window's back colour with the pictures of its drawing surface ANDed over it, painted straight
// from the pictures. Each picture is scaled to its place once and ANDed with the back colour
// once; where no picture before it lies, that is what shows, and only where pictures overlap is
// ANDing left to do while painting.
class SurfacePainter {
  public:
    // Paints `region`, in logical pixels, as the window's surface shows there.
    void paint(QPainter& p, const QRegion& region, const forms::Window& window, const Twips& twips,
               qreal density);
    // The window's surface was erased, or another window's is painted from now on.
    void forget() { forgotten_ = true; }

  private:
    // One picture as painted, at its own size in device pixels, and over the back colour.
    struct Tile {
        const QImage* source;
        QImage scaled;
        QImage onBack;
    };
    struct Placed {
        QRect target;
        const Tile* tile;
        QRegion alone;     // where no picture painted before lies
        QRegion overlaps;  // where one does
    };

    // Placed anew when the colour, the scale or the density changes or after forget().
    void place(const forms::Window& window, const Twips& twips, qreal density);
    const Tile* tileFor(const QImage& image, QSize pixels);

    BasicColour back_ = 0;
    bool forgotten_ = false;
    Twips twips_;
    qreal density_ = 0;
    std::size_t placedCount_ = 0;
    std::vector<std::unique_ptr<Tile>> tiles_;
    std::vector<Placed> placed_;
    QRegion covered_;
};

}  // namespace qtforms
