#pragma once

namespace qtforms {

// What assistive technology reads of the binding's own widgets and of the toolkit's widgets
// that the binding reads differently. Once per program, before the first is asked for.
void installAccessibleInterfaces();

// Whether screen readers reach the program through AT-SPI (X11 and Wayland). What works around
// how readers there take Qt's events is done only then.
bool readersUseAtSpi();

}  // namespace qtforms
