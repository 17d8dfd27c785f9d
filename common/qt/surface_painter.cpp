/*
 * Paints a window's back colour and the pictures ANDed over it, keeping scaled tiles and
 * placements from one paint to the next. Each paint first updates the placements, adding just the
 * new pictures unless a changed setting forces a fresh start. It then fills the uncovered area and
 * draws the pictures in list order, since an overlap is ANDed with what the earlier ones left.
 */
#include "common/qt/surface_painter.h"

#include <QPainter>

#include "common/forms/controls.h"
#include "common/qt/convert.h"
#include "common/qt/images.h"

namespace qtforms {

namespace {

// The part of `region` that lies in `target`, from the same place in `image`, which holds
// `target` in device pixels.
void drawPart(QPainter& p, const QRegion& region, const QRect& target, const QImage& image,
              qreal density) {
    for (const QRect& r : region) {
        // At density 1.5, a piece 10 logical pixels right of the target's left edge starts at
        // image pixel 15.
        const QPointF from = QPointF(r.topLeft() - target.topLeft()) * density;
        p.drawImage(QRectF(r), image, QRectF(from, QSizeF(r.size()) * density));
    }
}

}  // namespace

void SurfacePainter::paint(QPainter& p, const QRegion& region, const forms::Window& window,
                           const Twips& twips, qreal density) {
    place(window, twips, density);
    const QColor back = qColour(window.backColour());
    // Covered areas need no fill: the tiles drawn there already contain the back colour.
    for (const QRect& r : region.subtracted(covered_))
        p.fillRect(r, back);
    const QRect bounds = region.boundingRect();
    for (const Placed& placed : placed_) {
        if (!placed.target.intersects(bounds))
            continue;
        drawPart(p, placed.alone.intersected(region), placed.target, placed.tile->onBack, density);
        if (placed.overlaps.isEmpty())
            continue;
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        drawPart(p, placed.overlaps.intersected(region), placed.target, placed.tile->scaled,
                 density);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

void SurfacePainter::place(const forms::Window& window, const Twips& twips, qreal density) {
    const std::vector<forms::Window::PaintedPicture>& pictures = window.surface();
    const bool sameTwips =
        twips_.dpiX == twips.dpiX && twips_.dpiY == twips.dpiY && twips_.scale == twips.scale;
    // A list emptied and refilled to at least its old length passes the count test, so that case
    // relies on forget().
    if (back_ != window.backColour() || forgotten_ || !sameTwips || density_ != density ||
        placedCount_ > pictures.size()) {
        back_ = window.backColour();
        forgotten_ = false;
        twips_ = twips;
        density_ = density;
        placedCount_ = 0;
        // Placements hold raw pointers into the tiles, so both go together.
        tiles_.clear();
        placed_.clear();
        covered_ = QRegion();
    }
    for (std::size_t i = placedCount_; i < pictures.size(); ++i) {
        const forms::Window::PaintedPicture& painted = pictures[i];
        const QImage& image = imageNamed(painted.picture->image());
        const QRect target(twips.x(painted.x), twips.y(painted.y),
                           twips.x(painted.picture->width()), twips.y(painted.picture->height()));
        if (image.isNull() || target.isEmpty())
            continue;
        // Scaled in device pixels, so that a high-density screen shows no blur of its own.
        Placed placed{target, tileFor(image, target.size() * density), QRegion(target), {}};
        if (covered_.intersects(target)) {
            // With earlier cover over x 0 to 9 and a target over 5 to 14, overlaps gets 5 to 9 and
            // alone keeps 10 to 14.
            placed.overlaps = placed.alone.intersected(covered_);
            placed.alone -= covered_;
        }
        covered_ += target;
        placed_.push_back(std::move(placed));
    }
    // Skipped pictures count too, so they are not tried again before a fresh start.
    placedCount_ = pictures.size();
}

const SurfacePainter::Tile* SurfacePainter::tileFor(const QImage& image, QSize pixels) {
    // Sources are matched by address, so repeated pictures of one size share a tile.
    for (const std::unique_ptr<Tile>& tile : tiles_)
        if (tile->source == &image && tile->scaled.size() == pixels)
            return tile.get();
    auto tile = std::make_unique<Tile>();
    tile->source = &image;
    tile->scaled = image.size() == pixels ? image : image.scaled(pixels);
    tile->onBack = QImage(pixels, QImage::Format_RGB32);
    tile->onBack.fill(qColour(back_));
    QPainter p(&tile->onBack);
    // White keeps the back colour (C0 AND FF is C0) and black stays black.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(0, 0, tile->scaled);
    p.end();
    return tiles_.emplace_back(std::move(tile)).get();
}

}  // namespace qtforms
