/*
 * Opens the two programs' windows on demand by clicking their own commands, and sends keys to
 * them. An accessor first calls the one its window is reached from, so results2() goes through
 * results1() and launcher(), and clicks only if the window is not already open. The fixture owns
 * the top windows and desktops until closeAll(), after which the next accessor starts afresh.
 */
#include "tests/keyboard/program_windows.h"

#include <QApplication>
#include <QTest>

void ProgramWindows::TearDown() {
    closeAll();
    InTempDir::TearDown();
}

void ProgramWindows::closeAll() {
    // Windows go before the desktops they were built on, and the card before the launcher it
    // refers to.
    entry_.reset();
    card_.reset();
    launcher_.reset();
    vornakDesktop_.reset();
    zelbrinDesktop_.reset();
    // Widgets handed to deleteLater wait for an event loop; this destroys them now, before the
    // next case opens its windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

vornak::Form1& ProgramWindows::entry() {
    if (!entry_) {
        vornakDesktop_ = std::make_unique<ScriptedQtDesktop>("Vornak");
        entry_ = std::make_unique<vornak::Form1>(*vornakDesktop_);
        entry_->show();
        activated(*entry_);
    }
    return *entry_;
}

vornak::Form2& ProgramWindows::board() {
    vornak::Form1& form = entry();
    // The board is null before its first opening and may be closed later; both cases need the
    // click.
    if (!form.board() || !form.board()->isOpen()) {
        form.Command4.click();
        activated(*form.board());
    }
    return *form.board();
}

zelbrin::Form4& ProgramWindows::launcher() {
    if (!launcher_) {
        zelbrinDesktop_ = std::make_unique<ScriptedQtDesktop>("Zelbrin");
        launcher_ = std::make_unique<zelbrin::Form4>(*zelbrinDesktop_);
        // Each refers to the other, so the launcher is built first and told of the card
        // afterwards.
        card_ = std::make_unique<zelbrin::Form3>(*zelbrinDesktop_, *launcher_);
        launcher_->setCardWindow(*card_);
        launcher_->show();
        activated(*launcher_);
    }
    return *launcher_;
}

zelbrin::Form1& ProgramWindows::results1() {
    zelbrin::Form4& form = launcher();
    if (!form.results1.visible()) {
        form.Command2.click();
        activated(form.results1);
    }
    return form.results1;
}

zelbrin::Form2& ProgramWindows::results2() {
    zelbrin::Form1& first = results1();
    if (!first.second().visible()) {
        first.mnunext.click();
        activated(first.second());
    }
    return first.second();
}

zelbrin::Form3& ProgramWindows::card() {
    // Called for its effect: it fills card_ and launcher_.
    launcher();
    if (!card_->visible()) {
        launcher_->Command1.click();
        activated(*card_);
    }
    return *card_;
}

ScriptedQtDesktop& ProgramWindows::desktopOf(const forms::Window& window) const {
    return dynamic_cast<ScriptedQtDesktop&>(window.desktop());
}

QWidget* ProgramWindows::widgetFor(const forms::Control& control) const {
    return desktopOf(*control.parentWindow()).widgetFor(control);
}

// A failed assertion leaves just this function, so the accessor still returns its window.
void ProgramWindows::activated(const forms::Window& window) const {
    QWidget* top = desktopOf(window).windowWidget(window);
    ASSERT_NE(top, nullptr) << window.name();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top)) << window.name();
}

QWidget* focused() {
    return QApplication::focusWidget();
}

void key(int k, Qt::KeyboardModifiers modifiers) {
    // An open menu comes first because the focus widget can still be one in the window beneath it.
    QWidget* to = QApplication::activePopupWidget();
    if (!to)
        to = QApplication::focusWidget();
    if (!to)
        to = QApplication::activeWindow();
    ASSERT_NE(to, nullptr) << "no window takes the key";
    QTest::keyClick(to, static_cast<Qt::Key>(k), modifiers);
}

std::string controlName(const forms::Control& control) {
    // A negative index marks a control that is not part of an array.
    if (control.index() < 0)
        return control.name();
    return control.name() + "(" + std::to_string(control.index()) + ")";
}

std::string focusName(const forms::Window& window) {
    QWidget* w = focused();
    if (!w)
        return "nothing";
    const ScriptedQtDesktop& desktop = dynamic_cast<ScriptedQtDesktop&>(window.desktop());
    for (const forms::Control* c : window.controls())
        if (desktop.widgetFor(*c) == w)
            return controlName(*c);
    return w->metaObject()->className();
}
