#pragma once

#include <QObject>

namespace qtforms {

class ControlBinding;

class LabelWidget;

// Keys on a label that takes the focus, as the mouse's buttons on it: Enter and Space press the
// left one, Delete and BackSpace the right one. While it has the focus the label shows a frame,
// in a style of its own while the window is in a mode. Only the live label has the frame: a
// picture of the window is never focused.
class LabelKeys : public QObject {
  public:
    LabelKeys(ControlBinding& binding, LabelWidget* label, QObject* parent);
    void setMarkMode(bool mode);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void press(int button, Qt::KeyboardModifiers modifiers);

    ControlBinding& binding_;
    LabelWidget* label_;
};

}  // namespace qtforms
