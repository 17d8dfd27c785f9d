/*
 * Presents menu commands that have a shortcut to assistive technology, with the shortcut written
 * the way AT-SPI expects. The factory looks for the menu or menu bar that holds the action and
 * pairs the two in one accessible object. That object takes its text, state and press from the
 * action, and its place, window and parent from the owner. Other actions get no object here.
 */
#include "common/qt/accessible_menu_item.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWindow>
#include <array>

namespace qtforms {

namespace {

// The menu or menu bar that shows the command.
QWidget* ownerOf(QAction* action) {
    // An action may also be attached to other widgets, which are passed over. With several menus
    // the first one found counts.
    for (QObject* holder : action->associatedObjects())
        if (qobject_cast<QMenu*>(holder) || qobject_cast<QMenuBar*>(holder))
            return static_cast<QWidget*>(holder);
    return nullptr;
}

QRect actionRect(QWidget* owner, QAction* action) {
    QRect r;
    if (auto* bar = qobject_cast<QMenuBar*>(owner))
        r = bar->actionGeometry(action);
    else if (auto* menu = qobject_cast<QMenu*>(owner))
        r = menu->actionGeometry(action);
    // The geometry is relative to the owner, while assistive technology wants screen coordinates.
    return r.translated(owner->mapToGlobal(QPoint(0, 0)));
}

QAction* activeActionOf(QWidget* owner) {
    if (auto* bar = qobject_cast<QMenuBar*>(owner))
        return bar->activeAction();
    if (auto* menu = qobject_cast<QMenu*>(owner))
        return menu->activeAction();
    return nullptr;
}

// Both pointers turn null when their object is destroyed, and isValid then says so. Methods such
// as text, rect and state use them untested, so isValid must hold before those are called.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    MenuItemAccessible(QAction* action, QWidget* owner) : action_(action), owner_(owner) {}

    bool isValid() const override { return action_ && owner_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QWidget* top = owner_ ? owner_->window() : nullptr;
        return top ? top->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        // The '&' only marks the mnemonic letter: "&Open" is read as "Open".
        if (t == QAccessible::Name)
            return QString(action_->text()).remove(QLatin1Char('&'));
        if (t == QAccessible::Accelerator)
            return action_->shortcut().toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return actionRect(owner_, action_); }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !owner_->isVisible() || !action_->isVisible();
        // Items are no widgets and take no keyboard focus of their own, so the owner's highlighted
        // action counts as the focused one.
        s.focused = activeActionOf(owner_) == action_;
        s.hotTracked = owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // A separator has nothing to press and so offers no action.
    QStringList actionNames() const override {
        return action_->isSeparator() ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && action_->isEnabled())
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction() || action_->shortcut().isEmpty())
            return {};
        // AT-SPI describes a key binding in three parts: mnemonic, full key sequence and shortcut.
        // The two empty strings keep the shortcut in third place.
        return {QString(), QString(), atSpiKey(action_->shortcut())};
    }

  private:
    QPointer<QAction> action_;
    QPointer<QWidget> owner_;
};

// Gives the X key names that AT-SPI readers know. Letters are lower case, because Shift is written
// as a modifier, and F5 comes from its distance to F1: 4 + 1. Qt's own text would be "PgDown",
// "Esc" or "Del" for some of the keys below.
QString keyName(Qt::Key key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key)).toLower();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    switch (key) {
        case Qt::Key_PageDown:
            return QStringLiteral("Page_Down");
        case Qt::Key_PageUp:
            return QStringLiteral("Page_Up");
        case Qt::Key_Return:
            return QStringLiteral("Return");
        case Qt::Key_Escape:
            return QStringLiteral("Escape");
        case Qt::Key_Delete:
            return QStringLiteral("Delete");
        case Qt::Key_Home:
            return QStringLiteral("Home");
        case Qt::Key_End:
            return QStringLiteral("End");
        default:
            return QKeySequence(key).toString();
    }
}

}  // namespace

QString atSpiKey(const QKeySequence& keys) {
    if (keys.isEmpty())
        return {};
    // Only the first combination of a sequence with several is told.
    const QKeyCombination first = keys[0];
    static const std::array<std::pair<Qt::KeyboardModifier, const char*>, 4> kModifiers{{
        {Qt::ControlModifier, "<Control>"},
        {Qt::ShiftModifier, "<Shift>"},
        {Qt::AltModifier, "<Alt>"},
        {Qt::MetaModifier, "<Super>"},
    }};
    // Modifiers come out in the table's order, whatever the order they were given in: Ctrl+Shift+S
    // becomes "<Control><Shift>s".
    QString out;
    for (const auto& [modifier, name] : kModifiers)
        if (first.keyboardModifiers() & modifier)
            out += QLatin1String(name);
    return out + keyName(first.key());
}

// Only commands with a key: the rest keep the toolkit's own reading.
QAccessibleInterface* accessibleMenuItem(const QString& className, QObject* object) {
    auto* action = className == QLatin1String("QAction") ? qobject_cast<QAction*>(object) : nullptr;
    // An action that opens a submenu is left out even if it has a shortcut.
    if (!action || action->shortcut().isEmpty() || action->menu())
        return nullptr;
    // An action with a shortcut but in no menu or menu bar has no place to report, so it gets no
    // object either.
    QWidget* owner = ownerOf(action);
    return owner ? new MenuItemAccessible(action, owner) : nullptr;
}

}  // namespace qtforms
