/*
 * Registers the factories that Qt asks for an object's accessible interface, then sets up the
 * repeated selection event for one-line boxes.
 */
#include "common/qt/accessible_interfaces.h"

#include <QAccessible>
#include <QGuiApplication>

#include "common/qt/accessible_label.h"
#include "common/qt/accessible_line_edit.h"
#include "common/qt/accessible_menu_item.h"
#include "common/qt/announcer.h"

namespace qtforms {

void installAccessibleInterfaces() {
    QAccessible::installFactory(&accessibleLabel);
    QAccessible::installFactory(&accessibleLineEdit);
    QAccessible::installFactory(&accessibleAnnouncer);
    QAccessible::installFactory(&accessibleMenuItem);
    tellLineEditSelectionAfterFocus();
}

bool readersUseAtSpi() {
    // The name is empty until a QGuiApplication exists, so an earlier call answers false.
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("wayland");
}

}  // namespace qtforms
