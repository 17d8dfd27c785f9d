#include "common/forms/window.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "common/forms/controls.h"
#include "common/forms/layout_rows.h"

namespace forms {

Window::Window(Desktop& desktop, ControlSpec row)
    : Captioned(nullptr, std::move(row)), desktop_(desktop), maximised_(design().maximised) {}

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
    forgetClosedContent();
    loadedBefore_ = true;
    open_ = true;
    desktop_.windowOpened(*this);
    if (Load)
        Load();
    loading_ = false;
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

const ControlSpec& specOf(std::span<const ControlSpec> table, const std::string& name, int index) {
    for (const ControlSpec& s : table)
        if (s.name == name && s.index == index)
            return s;
    std::cerr << "layout table has no control " << name << "(" << index << ")\n";
    std::abort();
}

bool rowsAre(std::span<const ControlSpec> table, std::span<const RowKey> keys) {
    return std::equal(table.begin(), table.end(), keys.begin(), keys.end(),
                      [](const ControlSpec& row, const RowKey& key) {
                          return row.name == key.name && row.index == key.index;
                      });
}

}  // namespace forms
