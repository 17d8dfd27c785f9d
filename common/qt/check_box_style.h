#pragma once

class QCheckBox;

namespace qtforms {

// A check box whose indicator grows with the window's fit, through the size a style sheet gives
// it, draws the platform's own box at that size: Linux's style draws any size itself
// (check_box_style_linux.cpp); Windows' draws its box at one size, so it is drawn scaled there
// (check_box_style_windows.cpp).
void letIndicatorGrow(QCheckBox* box);

}  // namespace qtforms
