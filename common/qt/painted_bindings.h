#pragma once

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"

class QWidget;

namespace qtforms {

// Lines and shapes have no widget: the client area paints them, so a change repaints it.
class LineBinding : public ControlBinding {
  public:
    LineBinding(forms::Line& model, Twips twips, QWidget* clientArea);

  protected:
    void sync() override;

  private:
    QWidget* clientArea_;
};

class ShapeBinding : public ControlBinding {
  public:
    ShapeBinding(forms::Shape& model, Twips twips, QWidget* clientArea);

  protected:
    void sync() override;

  private:
    QWidget* clientArea_;
};

}  // namespace qtforms
