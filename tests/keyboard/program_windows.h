#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/scripted_qt_desktop.h"
#include "tests/support/temp_dir.h"
#include "vornak/entry/form1.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/results/form4.h"

// The windows of both programs on real widgets, each program on a desktop of its own that
// answers every message box with OK. A window is opened as the person opens it, and is the
// active window once it is returned.
class ProgramWindows : public InTempDir {
  protected:
    void TearDown() override;

    vornak::Form1& entry();
    vornak::Form2& board();  // by 表作成
    zelbrin::Form4& launcher();
    zelbrin::Form1& results1();  // by 結果登録
    zelbrin::Form2& results2();  // by 次の画面 from the first
    zelbrin::Form3& card();      // by カード登録

    ScriptedQtDesktop& desktopOf(const forms::Window& window) const;
    QWidget* widgetFor(const forms::Control& control) const;
    // Waits until the window is the active one.
    void activated(const forms::Window& window) const;
    // Closes every window and lets their widgets go.
    void closeAll();

    std::unique_ptr<ScriptedQtDesktop> vornakDesktop_, zelbrinDesktop_;
    std::unique_ptr<vornak::Form1> entry_;
    std::unique_ptr<zelbrin::Form4> launcher_;
    std::unique_ptr<zelbrin::Form3> card_;
};

// The widget with the keyboard focus, null for none.
QWidget* focused();
// One key pressed and released where the keyboard goes: an open menu, else the focused
// widget, else the active window.
void key(int key, Qt::KeyboardModifiers modifiers = {});
// What the person reads where the focus is: "Label1(3)", "hiduke", or the widget's class when
// it is no control of the window.
std::string focusName(const forms::Window& window);
std::string controlName(const forms::Control& control);
