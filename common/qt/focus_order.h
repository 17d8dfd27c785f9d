#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <unordered_map>
#include <vector>

#include "common/forms/window.h"

namespace qtforms {

class ControlBinding;
class LabelKeys;

// Puts a window's layout into its widgets' keyboard focus:
// - the controls with a tab index take Tab, Shift+Tab and clicks in that order; the others take
//   clicks only, and a multi-line box passes Tab on instead of typing it;
// - the arrow keys move between the controls the layout joins by arrows, and a label that takes
//   the focus takes keys as mouse buttons (label_keys.h);
// - Escape raises the Click the layout names for the control;
// - a control hidden while it holds the focus hands it back to the one that held it before and
//   is still shown, else to the next of the order.
class FocusOrder : public QObject {
  public:
    FocusOrder(forms::Window& window, QWidget* top, const std::vector<ControlBinding*>& controls,
               QObject* parent);

    // The first control of the order that is shown takes the focus.
    void focusFirst();
    // The window's model changed: the labels' focus mark follows its style.
    void windowChanged();
    // The window's model is going away.
    void release() { window_ = nullptr; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Stop {
        ControlBinding* binding;
        QWidget* widget;
    };
    // To the next shown control of the order, or the one before; false when the window has no
    // order.
    bool step(QWidget* from, bool back);
    bool arrowKey(const forms::Control& control, int key);
    bool escapeKey(const forms::Control& control);
    void hiddenWithFocus(QWidget* widget);
    void focusMoved(QWidget* now);

    forms::Window* window_;
    QWidget* top_;
    std::vector<Stop> order_;  // by tab index
    std::map<int, QWidget*> byTabIndex_;
    std::unordered_map<QObject*, ControlBinding*> bindings_;
    std::vector<LabelKeys*> labels_;
    // The widgets that held the focus, the latest last.
    std::vector<QPointer<QWidget>> held_;
};

}  // namespace qtforms
