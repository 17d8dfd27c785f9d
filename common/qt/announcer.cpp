#include "common/qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "common/qt/accessible_interfaces.h"

namespace qtforms {

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Hidden, a screen reader never lists it: shown with its window, it would be read out as
    // an empty item.
    hide();
}

// Readers on AT-SPI take a notification's name when it shows. The name is set first: the change
// it raises makes a reader read the name afresh. Other bridges are left as they are.
void Announcer::announce(const QString& text) {
    if (text.isEmpty() || !QAccessible::isActive() || !readersUseAtSpi())
        return;
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* accessibleAnnouncer(const QString& className, QObject* object) {
    auto* announcer = className == QLatin1String(Announcer::staticMetaObject.className())
                          ? qobject_cast<Announcer*>(object)
                          : nullptr;
    return announcer ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

}  // namespace qtforms
