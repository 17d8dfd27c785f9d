#include "common/qt/accessible_interfaces.h"

#include <QAccessible>

#include "common/qt/accessible_label.h"
#include "common/qt/accessible_line_edit.h"

namespace qtforms {

void installAccessibleInterfaces() {
    QAccessible::installFactory(&accessibleLabel);
    QAccessible::installFactory(&accessibleLineEdit);
    tellLineEditSelectionAfterFocus();
}

}  // namespace qtforms
