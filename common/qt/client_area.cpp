#include "common/qt/client_area.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "common/forms/controls.h"
#include "common/qt/convert.h"
#include "common/qt/images.h"

namespace qtforms {

ClientArea::ClientArea(Twips twips, QWidget* parent) : QWidget(parent), twips_(twips) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::setTwips(Twips twips) {
    twips_ = twips;
    update();
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (resized)
        resized();
}

QRect lineBounds(const forms::Line& line, const Twips& twips) {
    const QPoint a(twips.x(line.x1()), twips.y(line.y1()));
    const QPoint b(twips.x(line.x2()), twips.y(line.y2()));
    const int pad = qCeil(twips.size(line.lineWidth()) / 2) + 2;
    return QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (!window_) {
        p.fillRect(event->rect(), palette().window());
        return;
    }
    p.fillRect(event->rect(), qColour(window_->backColour()));
    paintSurface(p, event->rect());
    paintFigures(p);
}

void ClientArea::paintSurface(QPainter& p, const QRect& dirty) const {
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    for (const forms::Window::PaintedPicture& painted : window_->surface()) {
        const QImage& image = imageNamed(painted.picture->image());
        if (image.isNull())
            continue;
        const QRect target(twips_.x(painted.x), twips_.y(painted.y),
                           twips_.x(painted.picture->width()), twips_.y(painted.picture->height()));
        if (target.isEmpty() || !target.intersects(dirty))
            continue;
        // Scaled in device pixels, so that a high-density screen shows no blur of its own.
        const qreal density = p.device()->devicePixelRatioF();
        const QSize pixels = target.size() * density;
        if (image.size() == pixels) {
            p.drawImage(target, image);
        } else {
            QImage scaled = image.scaled(pixels);
            scaled.setDevicePixelRatio(density);
            p.drawImage(target.topLeft(), scaled);
        }
    }
    p.restore();
}

void ClientArea::paintFigures(QPainter& p) const {
    for (const forms::Control* c : window_->controls()) {
        if (!c->visible())
            continue;
        if (const auto* line = dynamic_cast<const forms::Line*>(c)) {
            QPen pen(qColour(line->colour()), std::max<qreal>(1, twips_.size(line->lineWidth())));
            // Wide lines end round, so that a corner where two of them meet is closed.
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            p.drawLine(twips_.x(line->x1()), twips_.y(line->y1()), twips_.x(line->x2()),
                       twips_.y(line->y2()));
        } else if (const auto* shape = dynamic_cast<const forms::Shape*>(c)) {
            const QRect r =
                twips_.rect(shape->left(), shape->top(), shape->width(), shape->height());
            const qreal radius = std::min(r.width(), r.height()) / 6.0;
            p.setPen(QPen(qColour(shape->foreColour()), 1));
            p.setBrush(qColour(shape->backColour()));
            p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
            p.setBrush(Qt::NoBrush);
        }
    }
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    click_.pressed(event);
    event->accept();
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.released(event, rect()) && window_)
        window_->click();
}

}  // namespace qtforms
