#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "common/qt/qt_desktop.h"

// What assistive technology reads from real widgets, through Qt's accessibility interfaces.

// UTF-8, as the layouts write names.
inline std::string accessibleText(QWidget* widget, QAccessible::Text what = QAccessible::Name) {
    QAccessibleInterface* face = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return face ? face->text(what).toStdString() : std::string();
}

// A menu entry as the menu bar or the menu that holds it gives it; null when none does.
inline QAccessibleInterface* accessibleEntry(QAction* action) {
    if (!action)
        return nullptr;
    for (QObject* holder : action->associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(holder);
        const int at = widget ? static_cast<int>(widget->actions().indexOf(action)) : -1;
        QAccessibleInterface* face =
            at >= 0 ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        if (face && at < face->childCount())
            return face->child(at);
    }
    return nullptr;
}

// A menu entry, as the menu bar or the menu that holds it tells it.
inline std::string accessibleText(QAction* action) {
    QAccessibleInterface* entry = accessibleEntry(action);
    return entry ? entry->text(QAccessible::Name).toStdString() : std::string();
}

// The name a control of an open window is read out by: its widget's or its menu entry's.
inline std::string accessibleName(const qtforms::QtDesktop& desktop,
                                  const forms::Control& control) {
    if (const auto* item = dynamic_cast<const forms::MenuItem*>(&control))
        return accessibleText(desktop.actionFor(*item));
    return accessibleText(desktop.widgetFor(control));
}

inline std::string controlLabel(const forms::Control& control) {
    return control.index() < 0 ? control.name()
                               : control.name() + "(" + std::to_string(control.index()) + ")";
}

// Every control of the window, shown or hidden, that has a widget or a menu entry but no
// accessible name.
inline std::vector<std::string> unnamedControls(const qtforms::QtDesktop& desktop,
                                                const forms::Window& window) {
    std::vector<std::string> out;
    for (const forms::Control* c : window.controls()) {
        const auto* item = dynamic_cast<const forms::MenuItem*>(c);
        const bool reachable =
            item ? desktop.actionFor(*item) != nullptr : desktop.widgetFor(*c) != nullptr;
        if (reachable && QString::fromStdString(accessibleName(desktop, *c)).trimmed().isEmpty())
            out.push_back(controlLabel(*c));
    }
    return out;
}

// One row of a window's table: a control and the name it must be read out by.
struct NamedControl {
    const forms::Control* control;
    const char* name;
};

// The rows whose control is read out by another name, as "name(index): got, want".
inline std::vector<std::string> misnamedControls(const qtforms::QtDesktop& desktop,
                                                 const std::vector<NamedControl>& table) {
    std::vector<std::string> out;
    for (const NamedControl& row : table) {
        const std::string got = accessibleName(desktop, *row.control);
        if (got != row.name)
            out.push_back(controlLabel(*row.control) + ": " + got + ", want " + row.name);
    }
    return out;
}
