#pragma once

#include <QObject>
#include <QWidget>

namespace qtforms {

class ControlBinding;

// Keys on a label that takes the focus, as the mouse's buttons on it: Enter and Space press the
// left one, Delete and BackSpace the right one. While it has the focus the label shows a frame
// over what it paints, in a style of its own while the window is in a mode. Only the live label
// has the frame: a picture of the window paints labels of its own.
class LabelKeys : public QObject {
  public:
    LabelKeys(ControlBinding& binding, QWidget* label, QObject* parent);
    void setMarkMode(bool mode);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void press(int button, Qt::KeyboardModifiers modifiers);
    void paintMark();

    ControlBinding& binding_;
    QWidget* label_;
    bool mode_ = false;
};

}  // namespace qtforms
