/*
 * A widget that paints one scaled image and reports left clicks through a callback, with the
 * binding that feeds it from a picture model and routes the clicks back.
 */
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"
#include "common/qt/convert.h"

namespace qtforms {

// Draws its image at the image's own pixel size times the window's scale, from the top-left
// corner.
class PictureWidget : public QWidget {
  public:
    using QWidget::QWidget;
    const QImage& image() const { return image_; }
    void setImage(const QImage& image);
    void setScale(qreal scale);

    // May be empty; a click then does nothing.
    std::function<void()> clicked;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Null until the first setImage, and a null image paints nothing.
    QImage image_;
    qreal scale_ = 1;
    LeftClick click_;
};

class PictureBinding : public ControlBinding {
  public:
    PictureBinding(forms::Picture& model, Twips twips, QWidget* clientArea);
    QWidget* widget() const override { return widget_; }

  protected:
    void sync() override;

  private:
    PictureWidget* widget_;
};

}  // namespace qtforms
