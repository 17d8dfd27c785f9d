#pragma once

class QAccessibleInterface;
class QKeySequence;
class QObject;
class QString;

namespace qtforms {

// A menu command that has a key: read as the toolkit reads menu items, with the key also given
// as AT-SPI's three fields (mnemonic, path, key), the key as "<Control>s". Screen readers there
// speak only the third field.
QAccessibleInterface* accessibleMenuItem(const QString& className, QObject* object);

// The first key of the sequence as AT-SPI writes keys: "<Control>s", "<Control>Page_Down".
QString atSpiKey(const QKeySequence& keys);

}  // namespace qtforms
