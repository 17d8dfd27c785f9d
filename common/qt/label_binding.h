#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"
#include "common/qt/convert.h"

class QPainter;

namespace qtforms {

// A caption painted in its colours, with an optional sunken single border.
class LabelWidget : public QWidget {
    Q_OBJECT

  public:
    struct Look {
        QString text;
        QColor fore, back;
        bool transparent = false;
        bool border = false;
        Qt::Alignment align = Qt::AlignLeft;
        bool operator==(const Look&) const = default;
    };
    static constexpr int kBorder = 2;

    using QWidget::QWidget;
    const Look& look() const { return look_; }
    void setLook(const Look& look);
    // The size that just holds the text, border included.
    QSize fittedSize() const;
    // Where the caption goes: inside the border.
    QRect captionBox() const;
    // A caption drawn smaller or cut shows whole in the tooltip; at the font and size it has.
    void updateToolTip();

    std::function<void(QMouseEvent*)> pressed, released;

    // For assistive technology: whether a press does anything, and a press and release of the
    // button in the label's middle, delivered as the mouse's are.
    std::function<bool()> takesPresses;
    void pressButton(Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a left double-click is no press; of any other button it is.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    Look look_;
};

// A label's face: its back colour, its border, its caption, in that font.
void paintLabel(QPainter& p, const QRect& rect, const LabelWidget::Look& look, const QFont& font);

class LabelBinding : public ControlBinding {
  public:
    LabelBinding(forms::Label& model, Twips twips, QWidget* clientArea);
    QWidget* widget() const override { return widget_; }

  protected:
    void sync() override;

  private:
    LabelWidget* widget_;
    LeftClick click_;
};

}  // namespace qtforms
