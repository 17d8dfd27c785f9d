#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace qtforms {

// Labels are read out as static text. A label that takes presses is read out as a button and
// offers two actions to assistive technology: the first presses it with the left button, the
// second with the right.
QAccessibleInterface* accessibleLabel(const QString& className, QObject* object);

}  // namespace qtforms
