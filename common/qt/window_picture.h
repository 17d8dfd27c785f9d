#pragma once

#include <QImage>

#include "common/forms/window.h"

class QPrinter;

namespace qtforms {

// 2 pixels per 15 twips.
inline constexpr double kPictureScale = 2.0;

// The window's content box drawn off screen by the same bindings that show it, at
// kPictureScale whatever the window's size: back colour, drawing surface, lines and shapes,
// then the controls it shows. A null image when the box is empty.
QImage windowPicture(forms::Window& window);

// The picture on one landscape page, as large as the printable area allows and centred in it.
// False when the printer cannot be painted on.
bool printPicture(QPrinter& printer, const QImage& picture);

}  // namespace qtforms
