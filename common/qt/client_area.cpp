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
    const QRect dirty = event->rect();
    if (!window_) {
        p.fillRect(dirty, palette().window());
        return;
    }
    if (window_->surface().empty()) {
        surface_.image = QImage();
        p.fillRect(dirty, qColour(window_->backColour()));
    } else {
        const QImage& image = composedSurface();
        const qreal d = image.devicePixelRatio();
        p.drawImage(QRectF(dirty), image,
                    QRectF(dirty.x() * d, dirty.y() * d, dirty.width() * d, dirty.height() * d));
    }
    paintFigures(p, *window_, twips_);
}

const QImage& ClientArea::composedSurface() {
    const std::vector<forms::Window::PaintedPicture>& pictures = window_->surface();
    const qreal density = devicePixelRatioF();
    const QSize pixels = size() * density;
    Surface& s = surface_;
    const bool sameTwips =
        s.twips.dpiX == twips_.dpiX && s.twips.dpiY == twips_.dpiY && s.twips.scale == twips_.scale;
    if (s.image.size() != pixels || s.image.devicePixelRatio() != density ||
        s.back != window_->backColour() || s.erasures != window_->surfaceErasures() || !sameTwips ||
        s.composed > pictures.size()) {
        s.image = QImage(pixels, QImage::Format_RGB32);
        s.image.setDevicePixelRatio(density);
        s.image.fill(qColour(window_->backColour()));
        s.back = window_->backColour();
        s.erasures = window_->surfaceErasures();
        s.twips = twips_;
        s.composed = 0;
    }
    if (s.composed == pictures.size())
        return s.image;
    QPainter p(&s.image);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // A wallpaper paints one picture many times: it is scaled once.
    const QImage* lastSource = nullptr;
    QImage scaled;
    for (std::size_t i = s.composed; i < pictures.size(); ++i) {
        const forms::Window::PaintedPicture& painted = pictures[i];
        const QImage& image = imageNamed(painted.picture->image());
        const QRect target(twips_.x(painted.x), twips_.y(painted.y),
                           twips_.x(painted.picture->width()), twips_.y(painted.picture->height()));
        if (image.isNull() || target.isEmpty())
            continue;
        // Scaled in device pixels, so that a high-density screen shows no blur of its own.
        const QSize wanted = target.size() * density;
        if (image.size() == wanted) {
            p.drawImage(target, image);
            continue;
        }
        if (lastSource != &image || scaled.size() != wanted) {
            scaled = image.scaled(wanted);
            scaled.setDevicePixelRatio(density);
            lastSource = &image;
        }
        p.drawImage(target.topLeft(), scaled);
    }
    s.composed = pictures.size();
    return s.image;
}

namespace {

void paintLine(QPainter& p, const forms::Line& line, const Twips& twips, const QColor& colour,
               qreal widthFactor) {
    QPen pen(colour, std::max<qreal>(1, twips.size(line.lineWidth())) * widthFactor);
    // Wide lines end round, so that a corner where two of them meet is closed.
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(twips.x(line.x1()), twips.y(line.y1()), twips.x(line.x2()), twips.y(line.y2()));
}

}  // namespace

void paintFigures(QPainter& p, const forms::Window& window, const Twips& twips, Figures look) {
    const bool onWhite = look == Figures::OnWhite;
    std::vector<const forms::Line*> red;
    for (const forms::Control* c : window.controls()) {
        if (!c->visible())
            continue;
        if (const auto* line = dynamic_cast<const forms::Line*>(c)) {
            if (!onWhite)
                paintLine(p, *line, twips, qColour(line->colour()), 1);
            else if (resolveColour(line->colour()) == kRed)
                red.push_back(line);
            else
                paintLine(p, *line, twips, Qt::black, 1);
        } else if (const auto* shape = dynamic_cast<const forms::Shape*>(c)) {
            const QRect r =
                twips.rect(shape->left(), shape->top(), shape->width(), shape->height());
            const qreal radius = std::min(r.width(), r.height()) / 6.0;
            p.setPen(QPen(onWhite ? Qt::black : qColour(shape->foreColour()), 1));
            p.setBrush(onWhite ? QColor(Qt::white) : qColour(shape->backColour()));
            p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
            p.setBrush(Qt::NoBrush);
        }
    }
    for (const forms::Line* line : red)
        paintLine(p, *line, twips, qColour(line->colour()), 2);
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
