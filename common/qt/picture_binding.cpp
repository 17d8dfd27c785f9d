/*
 * Shows a picture model as a widget: sync hands over the image and the scale, and a completed left
 * click runs the model's click.
 */
#include "common/qt/picture_binding.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/qt/images.h"

namespace qtforms {

void PictureWidget::setImage(const QImage& image) {
    // Copies of one QImage share a cache key, so setting the same image again costs no repaint and
    // no pixel comparison.
    if (image.cacheKey() == image_.cacheKey())
        return;
    image_ = image;
    update();
}

void PictureWidget::setScale(qreal scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (image_.isNull())
        return;
    QPainter p(this);
    if (scale_ == 1) {
        p.drawImage(0, 0, image_);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // At scale 1.5 an image of 200 by 100 pixels fills 300 by 150.
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(image_.size()) * scale_), image_);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    click_.pressed(event);
    event->accept();
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The release is passed on before the callback is tested, so the click tracker sees it even
    // when no callback is set.
    if (click_.released(event, rect()) && clicked)
        clicked();
}

PictureBinding::PictureBinding(forms::Picture& model, Twips twips, QWidget* clientArea)
    : ControlBinding(model, twips, clientArea), widget_(new PictureWidget(clientArea)) {
    widget_->clicked = [this] {
        if (auto* picture = as<forms::Picture>())
            picture->click();
    };
}

void PictureBinding::sync() {
    const auto& m = *as<forms::Picture>();
    widget_->setImage(imageNamed(m.image()));
    widget_->setScale(twips_.scale);
    syncPlacement(widget_);
}

}  // namespace qtforms
