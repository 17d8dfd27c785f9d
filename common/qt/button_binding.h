#pragma once

#include <QColor>
#include <QPushButton>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"

namespace qtforms {

// A push button drawn flat in its face colour with a raised edge.
class FaceButton : public QPushButton {
  public:
    using QPushButton::QPushButton;
    QColor face() const { return face_; }
    void setFace(const QColor& face);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor face_ = QColor(240, 240, 240);
};

class ButtonBinding : public ControlBinding {
  public:
    ButtonBinding(forms::Button& model, Twips twips, QWidget* clientArea);
    QWidget* widget() const override { return widget_; }

  protected:
    void sync() override;

  private:
    FaceButton* widget_;
};

}  // namespace qtforms
