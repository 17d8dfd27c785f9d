#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "common/forms/controls.h"
#include "common/qt/caption_drawing.h"
#include "common/qt/control_binding.h"
#include "common/qt/convert.h"

class QPainter;

namespace qtforms {

// A caption painted in its colours, with an optional sunken single border. The client area it
// sits in draws it, under the window's other controls as it draws lines; the widget paints
// itself only when drawn alone, as a grab of it does.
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

    explicit LabelWidget(QWidget* parent);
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

    // While it has the focus the label shows a frame over its face, in a style of its own while
    // the window is in a mode.
    void setMarkMode(bool mode);
    // The face at the label's place in the client area, and the frame while it has the focus.
    void paintShown(QPainter& p) const;
    // What the label is drawn on, for how small its caption may get; the screen unless set.
    void setMedium(CaptionMedium medium) { medium_ = medium; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a left double-click is no press; of any other button it is.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // What the client area shows of the label is painted again.
    void shownChanged(const QRect& before);
    void shownChanged() { shownChanged(geometry()); }
    void paintMark(QPainter& p) const;

    Look look_;
    bool markMode_ = false;
    CaptionMedium medium_ = CaptionMedium::Screen;
    // What the tooltip was last measured for.
    struct Measured {
        QString text;
        QFont font;
        int width = 0, dpi = 0;
        bool operator==(const Measured&) const = default;
    };
    std::optional<Measured> measured_;
};

// A label's face: its back colour, its border, its caption, in that font.
void paintLabel(QPainter& p, const QRect& rect, const LabelWidget::Look& look, const QFont& font,
                CaptionMedium medium = CaptionMedium::Screen);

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
