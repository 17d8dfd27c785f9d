#include "common/qt/label_keys.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"
#include "common/qt/convert.h"

namespace qtforms {

namespace {

const QColor kPlainMark(0, 70, 200);
const QColor kModeMark(220, 0, 110);

}  // namespace

LabelKeys::LabelKeys(ControlBinding& binding, QWidget* label, QObject* parent)
    : QObject(parent), binding_(binding), label_(label) {
    label_->installEventFilter(this);
}

void LabelKeys::setMarkMode(bool mode) {
    if (mode == mode_)
        return;
    mode_ = mode;
    if (label_->hasFocus())
        label_->update();
}

void LabelKeys::press(int button, Qt::KeyboardModifiers modifiers) {
    if (auto* label = dynamic_cast<forms::Label*>(binding_.model()))
        label->mouseDown(button, shiftState(modifiers));
}

// A solid frame; in a mode, a dashed frame of another colour over white.
void LabelKeys::paintMark() {
    QPainter p(label_);
    const qreal width = std::max(2, label_->height() / 9);
    const QRectF frame =
        QRectF(label_->rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    if (mode_) {
        p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawRect(frame);
    }
    p.setPen(QPen(mode_ ? kModeMark : kPlainMark, width, mode_ ? Qt::DashLine : Qt::SolidLine,
                  Qt::FlatCap, Qt::MiterJoin));
    p.drawRect(frame);
}

bool LabelKeys::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Space:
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
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            label_->update();
            return false;
        case QEvent::Paint:
            if (!label_->hasFocus())
                return false;
            // The label paints itself first; the frame goes over it.
            static_cast<QObject*>(label_)->event(event);
            paintMark();
            return true;
        default:
            return false;
    }
}

}  // namespace qtforms
