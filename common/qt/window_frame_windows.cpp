#include "common/qt/window_frame.h"

#include <QWindow>

namespace qtforms {

// Windows draws the frame itself and Qt knows its size as soon as the window is created, so
// there is nothing to ask and nothing to wait for.

void askFrameOf(QWindow*, bool) {}

std::optional<QMargins> frameOf(QWindow* window) {
    if (!window || !window->handle())
        return std::nullopt;
    return window->frameMargins();
}

void forgetMaximisedHint(QWindow*) {}

void askPlainFrame() {}

std::optional<QMargins> plainFrame() {
    return std::nullopt;
}

}  // namespace qtforms
