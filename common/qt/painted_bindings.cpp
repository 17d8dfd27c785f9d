#include "common/qt/painted_bindings.h"

#include <QWidget>

#include "common/qt/client_area.h"

namespace qtforms {

LineBinding::LineBinding(forms::Line& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), clientArea_(clientArea) {}

void LineBinding::sync() {
    clientArea_->update(lineBounds(*as<forms::Line>(), twips_));
}

ShapeBinding::ShapeBinding(forms::Shape& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), clientArea_(clientArea) {}

// A shape can move or change size, so all of the client area is painted again.
void ShapeBinding::sync() {
    clientArea_->update();
}

}  // namespace qtforms
