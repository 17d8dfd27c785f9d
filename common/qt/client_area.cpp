/*
 * Paints a window's surface, figures and labels in one pass, and turns a left press and release
 * inside the area into the window's click. Later steps cover earlier ones, and figures and labels
 * outside the update region are skipped. paintFigures takes painter, scale and look from its
 * caller, so it serves white paper as well as the screen. With no window set, only the palette's
 * colour is filled and clicks go nowhere.
 */
#include "common/qt/client_area.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "common/forms/controls.h"
#include "common/forms/desktop.h"
#include "common/qt/convert.h"
#include "common/qt/label_binding.h"

namespace qtforms {

ClientArea::ClientArea(Twips twips, QWidget* parent) : QWidget(parent), twips_(twips) {
    // Qt does not clear the area beforehand, so paintEvent has to cover the whole update region
    // itself.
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
    const QRegion& region = event->region();
    surface_.paint(p, region, *window_, twips_, devicePixelRatioF());
    paintFigures(p, *window_, twips_, Figures::AsShown, &region);
    for (QObject* child : children()) {
        auto* label = qobject_cast<LabelWidget*>(child);
        // isHidden() reads the label's own flag, so labels are painted even when the window itself
        // is not on screen.
        if (label && !label->isHidden() && region.intersects(label->geometry()))
            paintLabel(p, *label, {labelLook_, label->pos(), true, true});
    }
}

namespace {

void paintLine(QPainter& p, const forms::Line& line, const Twips& twips, const QColor& colour,
               qreal widthFactor) {
    // The minimum of one pixel applies before the factor, so a hairline is widened by the factor
    // too.
    QPen pen(colour, std::max<qreal>(1, twips.size(line.lineWidth())) * widthFactor);
    // Wide lines end round, so that a corner where two of them meet is closed.
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(twips.x(line.x1()), twips.y(line.y1()), twips.x(line.x2()), twips.y(line.y2()));
}

}  // namespace

void paintFigures(QPainter& p, const forms::Window& window, const Twips& twips, Figures look,
                  const QRegion* only) {
    const bool onWhite = look == Figures::OnWhite;
    // Held back until the loop is done, so that no later line or shape covers them.
    std::vector<const forms::Line*> red;
    for (const forms::Control* c : window.controls()) {
        if (!c->visible())
            continue;
        if (const auto* line = dynamic_cast<const forms::Line*>(c)) {
            if (only && !only->intersects(lineBounds(*line, twips)))
                continue;
            if (!onWhite)
                paintLine(p, *line, twips, qColour(line->colour()), 1);
            else if (resolveColour(line->colour()) == kRed)
                red.push_back(line);
            else
                paintLine(p, *line, twips, Qt::black, 1);
        } else if (const auto* shape = dynamic_cast<const forms::Shape*>(c)) {
            const QRect r =
                twips.rect(shape->left(), shape->top(), shape->width(), shape->height());
            if (only && !only->intersects(r.adjusted(-1, -1, 1, 1)))
                continue;
            // A sixth of the shorter side: a shape of 60 by 30 pixels gets corners of radius 5.
            const qreal radius = std::min(r.width(), r.height()) / 6.0;
            p.setPen(QPen(onWhite ? Qt::black : qColour(shape->foreColour()), 1));
            p.setBrush(onWhite ? QColor(Qt::white) : qColour(shape->backColour()));
            // Half a pixel inwards on each side keeps the outline, one pixel wide, within the
            // shape's rect.
            p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
            p.setBrush(Qt::NoBrush);
        }
    }
    for (const forms::Line* line : red)
        paintLine(p, *line, twips, qColour(line->colour()), forms::kPlainPrintRedWidth);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    click_.pressed(event);
    event->accept();
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // released() is asked first, so that the press is forgotten even when there is no window.
    if (click_.released(event, rect()) && window_)
        window_->click();
}

}  // namespace qtforms
