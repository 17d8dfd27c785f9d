/*
 * Draws an enlarged check box indicator by painting it into a pixmap at the base style's own size
 * and then showing that pixmap at the size asked for. letIndicatorGrow gives each box the same
 * shared proxy style, whose drawPrimitive steps in only for indicators wider than that size and
 * passes everything else through.
 */
#include "common/qt/check_box_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace qtforms {

namespace {

// The application's style, with a check box's indicator drawn at its own size and scaled to
// the size it was given.
class GrownIndicatorStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const int own = baseStyle()->pixelMetric(PM_IndicatorWidth, option, widget);
        if (element != PE_IndicatorCheckBox || option->rect.width() <= own || own <= 0) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal density = painter->device()->devicePixelRatioF();
        const qreal scale = qreal(option->rect.width()) / own;
        QPixmap drawn(option->rect.size() * density);
        // With an own size of 13, a rect 26 wide and density 1, the pixmap is 26 pixels wide at a
        // ratio of 2, so painting 13 units fills it.
        drawn.setDevicePixelRatio(scale * density);
        drawn.fill(Qt::transparent);
        QStyleOption atOwnSize(*option);
        atOwnSize.rect = QRect(0, 0, own, own);
        QPainter p(&drawn);
        QProxyStyle::drawPrimitive(element, &atOwnSize, &p, widget);
        p.end();
        // At the screen's ratio again, the pixmap covers the whole rect it was asked to fill.
        drawn.setDevicePixelRatio(density);
        painter->drawPixmap(option->rect.topLeft(), drawn);
    }
};

}  // namespace

void letIndicatorGrow(QCheckBox* box) {
    static QStyle* const grown = [] {
        // The proxy takes ownership of its base style, so it gets a new one of the same name, not
        // the application's own.
        auto* style = new GrownIndicatorStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
        return style;
    }();
    box->setStyle(grown);
}

}  // namespace qtforms
