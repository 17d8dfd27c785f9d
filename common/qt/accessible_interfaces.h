#pragma once

namespace qtforms {

// What assistive technology reads of the binding's own widgets and of the toolkit's widgets
// that the binding reads differently. Once per program, before the first is asked for.
void installAccessibleInterfaces();

}  // namespace qtforms
