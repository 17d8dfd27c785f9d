/*
 * Runs a window's life from opening to closing and tells the desktop and an optional listener of
 * each step. The flags open_, loading_ and closing_ keep Load and Unload from starting again
 * inside themselves. Content outlives a close: it goes back to the design at the next load, or
 * earlier through forgetClosedContent.
 */
#include "common/forms/window.h"

#include <algorithm>

#include "common/forms/controls.h"

namespace forms {

Window::Window(Desktop& desktop, ControlSpec row)
    : Captioned(nullptr, std::move(row)), desktop_(desktop), maximised_(design().maximised) {
    desktop_.windowMade(*this);
}

// Unload does not run here, and the listener hears windowGone alone, without windowClosed.
Window::~Window() {
    if (open_)
        desktop_.windowClosed(*this);
    desktop_.windowGone(*this);
    if (listener_)
        listener_->windowGone(*this);
}

void Window::forgetClosedContent() {
    if (open_ || !loadedBefore_)
        return;
    resetToDesign();
    for (Control* c : controls_)
        c->resetToDesign();
    loadedBefore_ = false;
}

void Window::load() {
    if (open_ || loading_)
        return;
    loading_ = true;
    // Must come before open_ is set, since it leaves an open window as it is.
    forgetClosedContent();
    loadedBefore_ = true;
    open_ = true;
    desktop_.windowOpened(*this);
    if (Load)
        Load();
    loading_ = false;
    // A Load that closed its own window leaves nothing to announce.
    if (listener_ && open_)
        listener_->windowOpened(*this);
}

void Window::show() {
    load();
    if (!open_)
        return;
    Control::setVisible(true);
    desktop_.windowRaised(*this);
}

void Window::close() {
    // An Unload that closes another window whose Unload closes this one ends here.
    if (!open_ || closing_)
        return;
    closing_ = true;
    if (Unload)
        Unload();
    // open_ is still true while Unload runs, so a load() or show() from there does not open the
    // window anew.
    desktop_.windowClosed(*this);
    open_ = false;
    closing_ = false;
    if (listener_)
        listener_->windowClosed(*this);
}

void Window::settle() {
    if (listener_)
        listener_->windowSettled(*this);
}

void Window::setMaximised(bool m) {
    beforeChange();
    maximised_ = m;
    changed();
}

void Window::setFocusMark(FocusMark mark) {
    beforeChange();
    focusMark_ = mark;
    changed();
}

void Window::setBackColour(BasicColour c) {
    beforeChange();
    eraseSurface();
    Control::setBackColour(c);
}

void Window::paintPicture(const Picture& picture, int x, int y) {
    beforeChange();
    // Keeps the picture's address, so the picture must outlive its place on the surface.
    surface_.push_back({&picture, x, y});
    changed();
}

Control* Window::find(const std::string& name, int index) const {
    for (Control* c : controls_)
        if (c->name() == name && c->index() == index)
            return c;
    return nullptr;
}

void Window::resetToDesign() {
    Captioned::resetToDesign();
    maximised_ = design().maximised;
    focusMark_ = FocusMark::Plain;
    eraseSurface();
}

void Window::eraseSurface() {
    surface_.clear();
    if (onSurfaceErased)
        onSurfaceErased();
}

void Window::detach(Control* c) {
    std::erase(controls_, c);
}

}  // namespace forms
