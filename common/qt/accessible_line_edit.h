#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace qtforms {

// The one-line boxes' text and editable text, for every QLineEdit of the program, its dialogs'
// included. Every boundary at every offset answers at once, at the text's ends and past them
// too, and the text is one run of attributes.
QAccessibleInterface* accessibleLineEdit(const QString& className, QObject* object);

// Once per application: the selection of a one-line box reached by Tab is told again after its
// focus, so that screen readers on AT-SPI read the box once.
void tellLineEditSelectionAfterFocus();

}  // namespace qtforms
