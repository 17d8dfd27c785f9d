#include "common/qt/accessible_interfaces.h"

#include <QAccessible>

#include "common/qt/accessible_label.h"
#include "common/qt/accessible_line_edit.h"
#include "common/qt/announcer.h"

namespace qtforms {

void installAccessibleInterfaces() {
    QAccessible::installFactory(&accessibleLabel);
    QAccessible::installFactory(&accessibleLineEdit);
    QAccessible::installFactory(&accessibleAnnouncer);
    tellLineEditSelectionAfterFocus();
}

}  // namespace qtforms
