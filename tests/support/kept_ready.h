#pragma once

#include <QApplication>
#include <algorithm>
#include <vector>

#include "common/forms/window.h"
#include "common/qt/window_binding.h"

// The closed windows whose widgets the desktop has built and sized ahead: each is a hidden
// top-level widget of the binding, whose window binding (its child) holds the window's model.
inline std::vector<const forms::Window*> windowsKeptReady() {
    std::vector<const forms::Window*> ready;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!dynamic_cast<qtforms::TopLevel*>(top) || top->isVisible())
            continue;
        for (QObject* child : top->children()) {
            const auto* binding = dynamic_cast<qtforms::WindowBinding*>(child);
            const auto* window =
                binding ? dynamic_cast<const forms::Window*>(binding->model()) : nullptr;
            if (window && !window->isOpen() && binding->readyToShow())
                ready.push_back(window);
        }
    }
    return ready;
}

inline bool keptReady(const forms::Window& window) {
    const std::vector<const forms::Window*> ready = windowsKeptReady();
    return std::find(ready.begin(), ready.end(), &window) != ready.end();
}

// Every one of these that is closed is kept ready.
inline bool allKeptReady(std::initializer_list<const forms::Window*> windows) {
    return std::all_of(windows.begin(), windows.end(),
                       [](const forms::Window* w) { return w->isOpen() || keptReady(*w); });
}
