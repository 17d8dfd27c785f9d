/*
 * Flattens an open window into one string, so that a test can compare two windows, or one window
 * at two moments, by comparing text. It walks the window's controls in their own order, asks the
 * desktop for the widget behind each and reads the values from that widget rather than from the
 * control.
 */
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <string>

#include "common/forms/window.h"
#include "common/qt/qt_desktop.h"

// What the person meets in each control of an open window, one line each: place, shown or not,
// font, colours, text, the focus to come, what assistive tools read; then the window's fit.
inline std::string shownWidgets(const qtforms::QtDesktop& desktop, const forms::Window& window) {
    std::string out;
    for (const forms::Control* c : window.controls()) {
        // The window itself gets no line, nor does a control the desktop returns no widget for.
        QWidget* w = c == &window ? nullptr : desktop.widgetFor(*c);
        if (!w)
            continue;
        // Stays empty for a widget of none of the three kinds below, whose line then shows [].
        QString text;
        if (auto* line = qobject_cast<QLineEdit*>(w))
            text = line->text();
        else if (auto* multi = qobject_cast<QPlainTextEdit*>(w))
            text = multi->toPlainText();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text() + (button->isChecked() ? " checked" : "");
        const QRect g = w->geometry();
        const QPalette& p = w->palette();
        // The top-level widget's focusWidget() also answers while the window is inactive, so the
        // focus mark does not depend on activation.
        out += c->name() + "(" + std::to_string(c->index()) + ") " + std::to_string(g.x()) + "," +
               std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
               std::to_string(g.height()) + (w->isVisible() ? " shown " : " hidden ") +
               w->font().toString().toStdString() + " " +
               p.color(QPalette::Base).name().toStdString() + " " +
               p.color(QPalette::Text).name().toStdString() + " " +
               p.color(QPalette::Window).name().toStdString() + " " +
               p.color(QPalette::WindowText).name().toStdString() + " [" + text.toStdString() +
               "] " + w->accessibleName().toStdString() + " / " +
               w->accessibleDescription().toStdString() + " / " + w->toolTip().toStdString() +
               (w->window()->focusWidget() == w ? " focus" : "") + "\n";
    }
    return out + "scale " + std::to_string(desktop.twipsOf(window).scale);
}
