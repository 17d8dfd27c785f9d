#include "common/qt/label_binding.h"

#include <algorithm>

#include <qdrawutil.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "common/qt/convert.h"

namespace qtforms {

namespace {

QPalette bevelPalette() {
    QPalette p;
    p.setColor(QPalette::Light, QColor(255, 255, 255));
    p.setColor(QPalette::Midlight, QColor(227, 227, 227));
    p.setColor(QPalette::Mid, QColor(160, 160, 160));
    p.setColor(QPalette::Dark, QColor(128, 128, 128));
    p.setColor(QPalette::Shadow, QColor(0, 0, 0));
    p.setColor(QPalette::Button, QColor(192, 192, 192));
    return p;
}

}  // namespace

void LabelWidget::setLook(const Look& look) {
    if (look == look_)
        return;
    look_ = look;
    update();
}

QSize LabelWidget::fittedSize() const {
    const QFontMetrics fm(font());
    const int frame = look_.border ? 2 * kBorder : 0;
    const QRect text = fm.boundingRect(QRect(), Qt::AlignLeft | Qt::TextSingleLine, look_.text);
    return QSize(std::max(text.width(), fm.horizontalAdvance(look_.text)) + frame,
                 fm.height() + frame);
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!look_.transparent)
        p.fillRect(rect(), look_.back);
    QRect inner = rect();
    if (look_.border) {
        qDrawWinPanel(&p, rect(), bevelPalette(), true, nullptr);
        inner.adjust(kBorder, kBorder, -kBorder, -kBorder);
    }
    p.setPen(look_.fore);
    const int flow = look_.wrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    p.drawText(inner, static_cast<int>(look_.align | Qt::AlignTop) | flow, look_.text);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    if (pressed)
        pressed(event);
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
                      .align = alignmentOf(d.align),
                      .wrap = !d.autoSize});
    if (!d.autoSize) {
        syncPlacement(widget_);
        return;
    }
    // An empty caption keeps the size the layout gives it.
    const QSize fitted =
        m.caption().empty() ? twips_.rect(0, 0, d.width, d.height).size() : widget_->fittedSize();
    if (attached() && m.caption().empty())
        m.setMeasuredSize(d.width, d.height);
    else if (attached())
        m.setMeasuredSize(twips_.fromX(fitted.width()), twips_.fromY(fitted.height()));
    syncPlacement(widget_);
    // A picture of the window measures the caption at its own scale.
    if (!attached())
        widget_->resize(fitted);
}
}  // namespace qtforms
