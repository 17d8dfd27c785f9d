/*
 * Draws the window's labels and carries presses on them to the model. LabelBinding::sync copies
 * caption, colours, font and size into a LabelWidget; a change there that shows asks the parent to
 * repaint, since the widget's own updates are off. The parent's pass and a lone grab both draw
 * through paintLabel. Mouse events run the other way, through callbacks that the binding fills in
 * and that look the model up at each event, as it may be gone.
 */
#include "common/qt/label_binding.h"

#include <algorithm>

#include <qdrawutil.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>

#include "common/qt/caption_drawing.h"
#include "common/qt/convert.h"
#include "common/qt/twips.h"

namespace qtforms {

namespace {

const QPalette& bevelPalette() {
    // Built once on first use, with fixed colours so that the sunken frame does not follow the
    // desktop's theme.
    static const QPalette bevel = [] {
        QPalette p;
        p.setColor(QPalette::Light, QColor(255, 255, 255));
        p.setColor(QPalette::Midlight, QColor(227, 227, 227));
        p.setColor(QPalette::Mid, QColor(160, 160, 160));
        p.setColor(QPalette::Dark, QColor(128, 128, 128));
        p.setColor(QPalette::Shadow, QColor(0, 0, 0));
        p.setColor(QPalette::Button, QColor(192, 192, 192));
        return p;
    }();
    return bevel;
}

QRect insideBorder(const QRect& rect, bool border) {
    const int b = border ? LabelWidget::kBorder : 0;
    return rect.adjusted(b, b, -b, -b);
}

const QColor kPlainMark(0, 70, 200);
const QColor kModeMark(220, 0, 110);

}  // namespace

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent) {
    // The client area paints every label itself, above the wallpaper and the lines, so that
    // one pass draws the whole window; with updates off Qt does not paint the label again on
    // its own.
    setUpdatesEnabled(false);
}

void LabelWidget::shownChanged(const QRect& before) {
    QWidget* client = parentWidget();
    // A hidden label covers nothing. `before` is in the parent's coordinates, as geometry() is;
    // both places are updated because what the label uncovers must be drawn again too.
    if (!client || isHidden())
        return;
    client->update(before);
    client->update(geometry());
}

void LabelWidget::setLook(const Look& look) {
    if (look == look_)
        return;
    look_ = look;
    shownChanged();
}

void LabelWidget::setMarkMode(bool mode) {
    if (mode == markMode_)
        return;
    markMode_ = mode;
    if (hasFocus())
        shownChanged();
}

QRect LabelWidget::captionBox() const {
    return insideBorder(rect(), look_.border);
}

void LabelWidget::updateToolTip() {
    const Measured now{look_.text, font(), captionBox().width(), logicalDpiY()};
    // The caption is fitted again only when the text, font, width or resolution differs from the
    // last measurement, as sync comes here on every pass.
    if (measured_ == now)
        return;
    measured_ = now;
    const QString shown = fitCaption(now.text, now.font, now.width, this).whole(now.text, now.font)
                              ? QString()
                              : now.text;
    if (toolTip() != shown)
        setToolTip(shown);
}

QSize LabelWidget::fittedSize() const {
    const QFontMetrics fm(font());
    const int frame = look_.border ? 2 * kBorder : 0;
    const QRect text = fm.boundingRect(QRect(), Qt::AlignLeft | Qt::TextSingleLine, look_.text);
    return QSize(std::max(text.width(), fm.horizontalAdvance(look_.text)) + frame,
                 fm.height() + frame);
}

namespace {

// A solid frame; in a mode, a dashed frame of another colour over white.
void paintMark(QPainter& p, const QRect& rect, bool mode) {
    // Integer division: a 45-pixel label gets a 5-pixel line, a 12-pixel one the minimum of 2. The
    // frame is inset by half of that because a pen straddles its path.
    const qreal width = std::max(2, rect.height() / 9);
    const QRectF frame = QRectF(rect).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    if (mode) {
        p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawRect(frame);
    }
    p.setPen(QPen(mode ? kModeMark : kPlainMark, width, mode ? Qt::DashLine : Qt::SolidLine,
                  Qt::FlatCap, Qt::MiterJoin));
    p.drawRect(frame);
}

bool printed(LabelLook look) {
    return look == LabelLook::Print || look == LabelLook::PrintOnWhite;
}

// The font that draws on the page text of the size the label's font has at the layout's
// resolution.
QFont printerFont(QFont font, const QPaintDevice& page) {
    // A size in points grows in pixels with the device's resolution, so it is scaled back: with a
    // layout at 96 dpi and a page at 600, 10 points become 1.6, which is 13.3 pixels on either. A
    // font set in pixels reports -1 and stays as it is.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * Twips{}.dpiY / page.logicalDpiY());
    return font;
}

}  // namespace

void paintLabel(QPainter& p, const LabelWidget& label, const LabelPainting& how) {
    LabelWidget::Look look = label.look();
    if (how.look == LabelLook::PrintOnWhite) {
        look.back = Qt::white;
        look.fore = Qt::black;
    }
    const QRect rect = label.rect();
    p.save();
    // From here on the label's own coordinates hold, so the clip comes after the move. It
    // intersects the painter's present clip, which keeps a partial repaint within its region.
    p.translate(how.at);
    if (how.clip)
        p.setClipRect(rect, Qt::IntersectClip);
    if (!look.transparent)
        p.fillRect(rect, look.back);
    if (look.border)
        qDrawWinPanel(&p, rect, bevelPalette(), true, nullptr);
    p.setPen(look.fore);
    const QFont font =
        printed(how.look) && p.device() ? printerFont(label.font(), *p.device()) : label.font();
    drawCaption(p, insideBorder(rect, look.border), look.text, font, look.align,
                smallestCaption(how.look));
    if (how.focusMark && label.hasFocus())
        paintMark(p, rect, label.markMode());
    p.restore();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    LabelPainting alone;
    alone.focusMark = true;
    paintLabel(p, *this, alone);
}

void LabelWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The font is no part of Look, so setLook does not notice when it alone changes.
    if (event->type() == QEvent::FontChange)
        shownChanged();
}

void LabelWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    shownChanged(QRect(event->oldPos(), size()));
}

void LabelWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    shownChanged(QRect(pos(), event->oldSize()));
}

void LabelWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shownChanged();
}

void LabelWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Qt has already marked the widget hidden here, so shownChanged would return without
    // repainting the place it leaves.
    if (QWidget* client = parentWidget())
        client->update(geometry());
}

void LabelWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    shownChanged();
}

void LabelWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    shownChanged();
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    if (pressed)
        pressed(event);
    // Accepted so that the press does not go on to the parent. Only the event is touched after the
    // callback, which may close the window.
    event->accept();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (released)
        released(event);
    event->accept();
}

void LabelWidget::pressButton(Qt::MouseButton button) {
    const QPointF at = QRectF(rect()).center();
    const QPointF global = mapToGlobal(at);
    // The middle lies inside the label, so a left press and release there count as a click. The
    // press reports its button as held, the release no longer does.
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton,
                        Qt::NoModifier);
    // The press may close the window the label is in.
    const QPointer<LabelWidget> alive(this);
    QCoreApplication::sendEvent(this, &press);
    if (alive)
        QCoreApplication::sendEvent(this, &release);
}

void LabelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second left press never reaches the callback, so the release after it has no press to
    // pair with.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        mousePressEvent(event);
}

LabelBinding::LabelBinding(forms::Label& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), widget_(new LabelWidget(clientArea)) {
    widget_->pressed = [this](QMouseEvent* e) {
        auto* label = as<forms::Label>();
        if (!label)
            return;
        click_.pressed(e);
        const QPoint at = e->position().toPoint();
        label->mouseDown(mouseButtonCode(e->button()), shiftState(e->modifiers()),
                         twips_.fromX(at.x()), twips_.fromY(at.y()));
    };
    widget_->released = [this](QMouseEvent* e) {
        auto* label = as<forms::Label>();
        // The release is passed to click_ first, so that it is seen even when the model is gone.
        if (click_.released(e, widget_->rect()) && label)
            label->click();
    };
    widget_->takesPresses = [this] {
        auto* label = as<forms::Label>();
        return label && label->MouseDown != nullptr;
    };
}

void LabelBinding::sync() {
    auto& m = *as<forms::Label>();
    const forms::ControlSpec& d = m.design();
    syncFont(widget_);
    widget_->setLook({.text = shownText(m.caption()),
                      .fore = qColour(m.foreColour()),
                      .back = qColour(m.backColour()),
                      .transparent = d.transparent,
                      .border = d.border,
                      .align = alignmentOf(d.align)});
    if (!d.autoSize) {
        syncPlacement(widget_);
        widget_->updateToolTip();
        return;
    }
    // An empty caption keeps the size the layout gives it.
    QSize fitted =
        m.caption().empty() ? twips_.rect(0, 0, d.width, d.height).size() : widget_->fittedSize();
    // The caption may not reach past maxRight: starting at pixel 100 with the limit at 180, a
    // fitted width of 95 becomes 80.
    if (d.maxRight > 0)
        fitted.setWidth(std::min(fitted.width(), twips_.x(d.maxRight) - twips_.x(m.left())));
    // Only an attached binding reports a size to the model. An empty caption reports the layout's
    // own numbers, which spares them the rounding of a trip through pixels.
    if (attached() && m.caption().empty())
        m.setMeasuredSize(d.width, d.height);
    else if (attached())
        m.setMeasuredSize(twips_.fromX(fitted.width()), twips_.fromY(fitted.height()));
    syncPlacement(widget_);
    // A picture of the window measures the caption at its own scale.
    if (!attached())
        widget_->resize(fitted);
    // Last, because the caption's box depends on the final width.
    widget_->updateToolTip();
}
}  // namespace qtforms
