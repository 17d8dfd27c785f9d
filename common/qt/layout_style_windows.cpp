/*
 * Makes one shared style, a proxy over a second copy of the application's style, and sets it on
 * each widget passed in. The proxy changes two things, the height of text-only item rows and the
 * painting of enlarged check boxes, and leaves the rest to the base style.
 */
#include "common/qt/layout_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace qtforms {

namespace {

// The application's style, with a check box's indicator drawn at its own size and scaled to
// the size it was given, and a list row without the padding that Windows gives it.
class LayoutStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        const auto notText =
            QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
        // Rows with an icon or a check box keep the base style's height.
        if (type == CT_ItemViewItem && item && !(item->features & notText))
            size.setHeight(item->fontMetrics.height());
        return size;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const int own = baseStyle()->pixelMetric(PM_IndicatorWidth, option, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != PE_IndicatorCheckBox || !button || option->rect.width() <= own || own <= 0) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal density = painter->device()->devicePixelRatioF();
        const qreal scale = qreal(option->rect.width()) / own;
        // With own 13, a given width of 26 and density 1.5, the pixmap is 39 pixels wide and its
        // ratio 3, so the base style's 13 units fill it; the ratio then drops to 1.5 and the
        // result covers 26.
        QPixmap drawn(option->rect.size() * density);
        drawn.setDevicePixelRatio(scale * density);
        drawn.fill(Qt::transparent);
        QStyleOptionButton atOwnSize(*button);
        atOwnSize.rect = QRect(0, 0, own, own);
        QPainter p(&drawn);
        QProxyStyle::drawPrimitive(element, &atOwnSize, &p, widget);
        p.end();
        drawn.setDevicePixelRatio(density);
        painter->drawPixmap(option->rect.topLeft(), drawn);
    }
};

}  // namespace

void useLayoutStyle(QWidget* widget) {
    static QStyle* const adjusted = [] {
        // QProxyStyle owns its base, so it gets a fresh style and not the application's own.
        // QWidget::setStyle takes no ownership, hence the parent.
        auto* style = new LayoutStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
        return style;
    }();
    widget->setStyle(adjusted);
}

}  // namespace qtforms
