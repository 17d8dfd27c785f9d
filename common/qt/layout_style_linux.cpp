/*
 * Changes nothing: on Linux the widget keeps its present style.
 */
#include "common/qt/layout_style.h"

namespace qtforms {

void useLayoutStyle(QWidget*) {}

}  // namespace qtforms
