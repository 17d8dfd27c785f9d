/*
 * Leaves the check box with the style it already has.
 */
#include "common/qt/check_box_style.h"

namespace qtforms {

void letIndicatorGrow(QCheckBox*) {}

}  // namespace qtforms
