/*
 * Turns a flat list of menu item models into Qt menus and keeps the two in step. buildMenus finds
 * each item's children by name, makes a QMenu or a plain QAction for it and wraps that in a
 * binding. From then on sync carries the model's state to the action, while Qt's signals carry a
 * click or an opening menu back to the model. F10 reaches the menu bar separately, through key
 * events that imitate Alt.
 */
#include "common/qt/menu_binding.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <functional>

#include "common/qt/convert.h"

namespace qtforms {

MenuItemBinding::MenuItemBinding(forms::MenuItem& model, Twips twips, QAction* action, QMenu* menu,
                                 QObject* parent)
    : ControlBinding(model, twips, parent), action_(action), menu_(menu) {
    // Fixed by the layout: the caption shows it beside the text, which stays as it is.
    if (!menu_ && !model.design().shortcut.empty())
        action_->setShortcut(QKeySequence::fromString(qText(model.design().shortcut)));
    if (menu_) {
        // A menu's own Click runs as it opens.
        connect(menu_, &QMenu::aboutToShow, this, [this] {
            if (auto* item = as<forms::MenuItem>())
                item->click();
        });
    } else {
        // The model is fetched at each signal and may be null, in which case the click goes
        // nowhere.
        connect(action_, &QAction::triggered, this, [this] {
            auto* item = as<forms::MenuItem>();
            if (!item)
                return;
            item->click();
            // Qt toggles a checkable action by itself; the model decides.
            refresh();
        });
    }
}

void MenuItemBinding::sync() {
    const auto& m = *as<forms::MenuItem>();
    const QString caption = qText(m.caption());
    if (caption == QStringLiteral("-")) {
        if (!action_->isSeparator())
            action_->setSeparator(true);
    } else if (action_->text() != caption) {
        action_->setText(caption);
    }
    // Checkable follows checked, and is set first because a check shows only on a checkable
    // action. An unchecked item is therefore not checkable, so Qt has nothing to toggle when it is
    // clicked.
    if (action_->isCheckable() != m.checked())
        action_->setCheckable(m.checked());
    if (action_->isChecked() != m.checked())
        action_->setChecked(m.checked());
    if (action_->isEnabled() != m.enabled())
        action_->setEnabled(m.enabled());
    if (action_->isVisible() != m.visible())
        action_->setVisible(m.visible());
}

// The result lists a parent before its children: File, Edit and Open, with Open in File, give
// File, Open, Edit. The vector holds plain pointers and deletes nothing.
std::vector<MenuItemBinding*> buildMenus(QMenuBar* bar, const std::vector<forms::MenuItem*>& items,
                                         Twips twips, QObject* parent) {
    std::vector<MenuItemBinding*> out;
    bar->setFont(withJapaneseFaces(bar->font()));
    // The test for an empty name matters: top-level items have an empty menu, so a nameless item
    // would otherwise take them all as children, itself included, and the recursion would not end.
    auto childrenOf = [&](const std::string& name) {
        std::vector<forms::MenuItem*> children;
        for (forms::MenuItem* item : items)
            if (item->menu() == name && !name.empty())
                children.push_back(item);
        return children;
    };
    // Adds the item to a menu bar or to a menu, whichever `into` is.
    std::function<void(forms::MenuItem*, QWidget*)> add = [&](forms::MenuItem* item,
                                                              QWidget* into) {
        const std::vector<forms::MenuItem*> children = childrenOf(item->name());
        const QString caption = qText(item->caption());
        QAction* action = nullptr;
        QMenu* menu = nullptr;
        if (!children.empty()) {
            menu = new QMenu(caption, into);
            menu->setFont(withJapaneseFaces(menu->font()));
            action = menu->menuAction();
            into->addAction(action);
        } else {
            action = new QAction(caption, into);
            into->addAction(action);
        }
        // The binding gets a null menu for an item without children, which is how it tells a
        // command from a menu.
        out.push_back(new MenuItemBinding(*item, twips, action, menu, parent));
        for (forms::MenuItem* child : children)
            add(child, menu);
    };
    for (forms::MenuItem* item : items)
        if (item->menu().empty())
            add(item, bar);
    return out;
}

void addMenuBarKeys(QMainWindow* window) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, window, [window] {
        // The menu bar takes the keyboard on a press and release of Alt alone.
        QObject* to = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        // Both events go to the same target and are sent at once, not queued, so they can live on
        // the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(to, &release);
    });
}

}  // namespace qtforms
