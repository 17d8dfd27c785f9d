#pragma once

#include "common/forms/window.h"

namespace forms {

// What a window's layout table covers, in twips from the top-left of the client area: every
// placed control and line of the table, with the table's left and top margin (taken from the
// rows it shows) repeated on the right and at the bottom.
struct ContentBox {
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

ContentBox contentBox(const Window& window);
// What a window fits to the screen: the content box of the window whose scale it shares, else
// its own.
ContentBox fittedBox(const Window& window);

}  // namespace forms
