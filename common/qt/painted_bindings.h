#pragma once

#include <QRect>
#include <optional>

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
    // What the client area last showed of the line: a change that leaves it as it was
    // repaints nothing.
    struct Shown {
        QRect bounds;
        BasicColour colour = 0;
        bool visible = false;
        bool operator==(const Shown&) const = default;
    };
    QWidget* clientArea_;
    std::optional<Shown> shown_;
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
