/*
 * Paints a push button with a Windows-style bevel in a face colour of its own, and ties it to a
 * forms::Button. State flows from the model to the widget in sync(), and a click on the widget
 * goes back into the model's click().
 */
#include "common/qt/button_binding.h"

#include <qdrawutil.h>
#include <QPainter>

#include "common/qt/convert.h"

namespace qtforms {

void FaceButton::setFace(const QColor& face) {
    if (face == face_)
        return;
    face_ = face;
    update();
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPalette bevel = palette();
    // The bevel shades derive from the face, so they follow any colour: lighter(150) multiplies
    // its brightness by 1.5, darker(160) divides it by 1.6, turning 160 into 100.
    bevel.setColor(QPalette::Light, face_.lighter(150));
    bevel.setColor(QPalette::Midlight, face_.lighter(115));
    bevel.setColor(QPalette::Dark, face_.darker(160));
    bevel.setColor(QPalette::Mid, face_.darker(130));
    bevel.setColor(QPalette::Shadow, QColor(0, 0, 0));
    const QBrush fill(face_);
    const bool sunken = isDown();
    qDrawWinButton(&p, rect(), bevel, sunken, &fill);
    QRect text = rect().adjusted(2, 2, -2, -2);
    // The caption moves with the pressed face, one pixel right and down.
    if (sunken)
        text.translate(1, 1);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : face_.darker(180));
    p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, this->text());
    if (hasFocus()) {
        QPen dots(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        p.setPen(dots);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, hence -5
        // against 4: on a 100-pixel button it runs from 4 to 95, leaving four pixels on both
        // sides.
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

ButtonBinding::ButtonBinding(forms::Button& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), widget_(new FaceButton(clientArea)) {
    // Otherwise a button in a dialog could become the default and take the Enter key.
    widget_->setAutoDefault(false);
    connect(widget_, &QPushButton::clicked, this, [this] {
        if (auto* button = as<forms::Button>())
            button->click();
    });
}

void ButtonBinding::sync() {
    const auto& m = *as<forms::Button>();
    const QString caption = qText(m.caption());
    if (widget_->text() != caption)
        widget_->setText(caption);
    widget_->setFace(qColour(m.backColour()));
    setColourRole(widget_, QPalette::ButtonText, qColour(m.foreColour()));
    syncFont(widget_);
    syncPlacement(widget_);
}

}  // namespace qtforms
