/*
 * Filters a label's key presses and turns some of them into the model's mouseDown, with the
 * button's code and the modifiers held. Those keys are swallowed; the others pass on to the label.
 */
#include "common/qt/label_keys.h"

#include <QKeyEvent>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"
#include "common/qt/convert.h"
#include "common/qt/label_binding.h"

namespace qtforms {

LabelKeys::LabelKeys(ControlBinding& binding, LabelWidget* label, QObject* parent)
    : QObject(parent), binding_(binding), label_(label) {
    label_->installEventFilter(this);
}

void LabelKeys::setMarkMode(bool mode) {
    label_->setMarkMode(mode);
}

void LabelKeys::press(int button, Qt::KeyboardModifiers modifiers) {
    // The cast gives null when the binding has no model or it is not a label; the key is then
    // swallowed without effect.
    if (auto* label = dynamic_cast<forms::Label*>(binding_.model()))
        label->mouseDown(button, shiftState(modifiers));
}

bool LabelKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Only mouseDown is raised, not the model's click.
            press(forms::kLeftButton, key->modifiers());
            return true;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            press(forms::kRightButton, key->modifiers());
            return true;
        default:
            return false;
    }
}

}  // namespace qtforms
