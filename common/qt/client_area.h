#pragma once

#include <QWidget>
#include <functional>

#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "common/qt/convert.h"
#include "common/qt/label_binding.h"
#include "common/qt/surface_painter.h"
#include "common/qt/twips.h"

namespace qtforms {

// The part of a window below its menu bar. Paints the back colour, then the drawing surface
// (pictures ANDed onto what is there), then lines and shapes, then the labels in the order of its
// children, the order in which a press finds the label under the mouse; the other controls sit
// on top.
class ClientArea : public QWidget {
  public:
    ClientArea(Twips twips, QWidget* parent);
    // Null once the window's binding is gone.
    void setWindow(forms::Window* window) {
        window_ = window;
        surface_.forget();
    }
    // The window's drawing surface was erased.
    void surfaceErased() {
        surface_.forget();
        update();
    }
    forms::Window* window() const { return window_; }
    void setTwips(Twips twips);
    // What the labels are painted for: the screen unless set.
    void setLabelLook(LabelLook look) { labelLook_ = look; }

    // Runs after every change of size.
    std::function<void()> resized;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    Twips twips_;
    forms::Window* window_ = nullptr;
    LabelLook labelLook_ = LabelLook::Screen;
    SurfacePainter surface_;
    LeftClick click_;
};

// Where a line's pixels fall, its width included.
QRect lineBounds(const forms::Line& line, const Twips& twips);

// The window's lines and shapes in the order of its table, those that reach into `only` when it
// is given. On white paper they are black, and the red lines go on top at twice their width.
enum class Figures { AsShown, OnWhite };
void paintFigures(QPainter& p, const forms::Window& window, const Twips& twips,
                  Figures look = Figures::AsShown, const QRegion* only = nullptr);

}  // namespace qtforms
