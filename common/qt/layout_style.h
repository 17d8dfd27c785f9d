#pragma once

class QWidget;

namespace qtforms {

// The platform's style, drawing what the layouts size as they size it: a check box's indicator
// at the size a style sheet grows it to with the window's fit, and a list's rows as tall as their
// text. Linux's style does both itself (layout_style_linux.cpp); Windows' draws its check box at
// one size and pads its rows, so it is adjusted there (layout_style_windows.cpp).
void useLayoutStyle(QWidget* widget);

}  // namespace qtforms
