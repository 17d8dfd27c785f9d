#include "common/qt/painted_bindings.h"

#include <QWidget>

#include "common/qt/client_area.h"

namespace qtforms {

LineBinding::LineBinding(forms::Line& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), clientArea_(clientArea) {}

void LineBinding::sync() {
    const auto& line = *as<forms::Line>();
    const Shown now{lineBounds(line, twips_), line.colour(), line.visible()};
    if (shown_ == now)
        return;
    if (shown_ && shown_->bounds != now.bounds)
        clientArea_->update(shown_->bounds);
    clientArea_->update(now.bounds);
    shown_ = now;
}

ShapeBinding::ShapeBinding(forms::Shape& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), clientArea_(clientArea) {}

// A shape can move or change size, so all of the client area is painted again.
void ShapeBinding::sync() {
    clientArea_->update();
}

}  // namespace qtforms
