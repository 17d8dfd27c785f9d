/*
 * Keeps the run-time properties of a control beside the layout row they start from. A property
 * setter calls beforeChange, which loads a window that is not open, then stores the value, then
 * calls changed, which tells the binding first and the owning window second. resetToDesign and
 * setMeasuredSize write the fields directly, without either step.
 */
#include "common/forms/control.h"

#include "common/forms/window.h"

namespace forms {

ControlSpec placedRow(Kind kind, std::string name, int left, int top, int width, int height) {
    ControlSpec s;
    s.kind = kind;
    s.name = std::move(name);
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    return s;
}

ControlSpec tabStop(ControlSpec row, int tabIndex) {
    row.tabIndex = tabIndex;
    return row;
}

Control::Control(Window* parent, ControlSpec row)
    : parent_(parent),
      spec_(std::move(row)),
      visible_(spec_.visible),
      left_(spec_.left),
      top_(spec_.top),
      width_(spec_.width),
      height_(spec_.height),
      back_(spec_.back),
      fore_(spec_.fore),
      font_(spec_.font),
      enabled_(spec_.enabled) {
    // The destructor calls detach through this same pointer, so the parent must still exist when
    // the control is destroyed.
    if (parent_)
        parent_->attach(this);
}

Control::~Control() {
    // Runs while the control is still attached and the fields of this class are intact; those of
    // derived classes are already gone.
    if (onDestroyed)
        onDestroyed();
    if (parent_)
        parent_->detach(this);
}

Window* Control::owningWindow() {
    // A control with no parent and another kind gets null, so its setters load no window and
    // notify only the binding. The cast relies on parentless rows of kind Window belonging to
    // Window objects.
    return parent_ ? parent_ : (kind() == Kind::Window ? static_cast<Window*>(this) : nullptr);
}

void Control::beforeChange() {
    Window* window = owningWindow();
    if (window && !window->isOpen())
        window->load();
}

void Control::changed() {
    if (onModelChanged)
        onModelChanged();
    if (Window* window = owningWindow())
        window->contentChanged();
}

void Control::setVisible(bool visible) {
    beforeChange();
    visible_ = visible;
    changed();
}

void Control::setLeft(int v) {
    beforeChange();
    left_ = v;
    changed();
}

void Control::setTop(int v) {
    beforeChange();
    top_ = v;
    changed();
}

void Control::setWidth(int v) {
    beforeChange();
    width_ = v;
    changed();
}

void Control::setHeight(int v) {
    beforeChange();
    height_ = v;
    changed();
}

// Raises one notification for all four values, where the separate setters would raise four and
// show the steps between.
void Control::move(int left, int top, int width, int height) {
    beforeChange();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void Control::setBackColour(BasicColour c) {
    beforeChange();
    back_ = c;
    changed();
}

void Control::setForeColour(BasicColour c) {
    beforeChange();
    fore_ = c;
    changed();
}

void Control::setFont(Font f) {
    beforeChange();
    font_ = std::move(f);
    changed();
}

void Control::setEnabled(bool e) {
    beforeChange();
    enabled_ = e;
    changed();
}

void Control::setAccessibleText(AccessibleText text) {
    beforeChange();
    // Setting equal text notifies nobody, though a closed window has been loaded by then.
    if (accessible_ == text)
        return;
    accessible_ = std::move(text);
    changed();
}

void Control::setMeasuredSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void Control::resetToDesign() {
    visible_ = spec_.visible;
    left_ = spec_.left;
    top_ = spec_.top;
    width_ = spec_.width;
    height_ = spec_.height;
    back_ = spec_.back;
    fore_ = spec_.fore;
    font_ = spec_.font;
    enabled_ = spec_.enabled;
    accessible_.reset();
}

// The row has been moved into the base by the time caption_ is set, so the caption is read from
// design().
Captioned::Captioned(Window* parent, ControlSpec row)
    : Control(parent, std::move(row)), caption_(design().caption) {}

void Captioned::setCaption(std::string caption) {
    beforeChange();
    caption_ = std::move(caption);
    changed();
}

void Captioned::resetToDesign() {
    Control::resetToDesign();
    caption_ = design().caption;
}

}  // namespace forms
