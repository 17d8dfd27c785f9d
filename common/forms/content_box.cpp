/*
 * Measures a window from the design rows of its controls, so moving, resizing or hiding a control
 * at run time leaves the result unchanged.
 */
#include "common/forms/content_box.h"

#include <algorithm>
#include <climits>

namespace forms {

ContentBox contentBox(const Window& window) {
    int right = 0, bottom = 0;
    int left = INT_MAX, top = INT_MAX;
    for (const Control* c : window.controls()) {
        const ControlSpec& d = c->design();
        int x1 = d.left, y1 = d.top, x2 = d.left + d.width, y2 = d.top + d.height;
        switch (d.kind) {
            case Kind::Window:
            case Kind::MenuItem:
            case Kind::Timer:
                continue;
            case Kind::Line:
                x1 = std::min(d.x1, d.x2);
                y1 = std::min(d.y1, d.y2);
                x2 = std::max(d.x1, d.x2);
                y2 = std::max(d.y1, d.y2);
                break;
            default:
                break;
        }
        right = std::max(right, x2);
        bottom = std::max(bottom, y2);
        // Panels that pop up (file lists, their buttons) may sit in the margin.
        if (d.visible) {
            left = std::min(left, x1);
            top = std::min(top, y1);
        }
    }
    // No visible row has set a margin, so the box is empty even when hidden rows have a size.
    if (left == INT_MAX)
        return {};
    // With visible controls from x = 120 to x = 3000 the width is 3000 + 120 = 3120; a negative
    // margin counts as 0.
    return {right + std::max(0, left), bottom + std::max(0, top)};
}

ContentBox fittedBox(const Window& window) {
    return contentBox(window.scaleOf() ? *window.scaleOf() : window);
}

}  // namespace forms
