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
    bool markMode() const { return markMode_; }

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

    Look look_;
    bool markMode_ = false;
    // What the tooltip was last measured for.
    struct Measured {
        QString text;
        QFont font;
        int width = 0, dpi = 0;
        bool operator==(const Measured&) const = default;
    };
    std::optional<Measured> measured_;
};

// What a label is painted for: the screen, the window's picture, a page, or a page without the
// window's colours.
enum class LabelLook { Screen, Picture, Print, PrintOnWhite };

// How small each look lets a caption get: on screen 60 % of the label's font, in the picture
// 16 pixels, on paper 6 points of the page.
constexpr SmallestCaption smallestCaption(LabelLook look) {
    using Unit = SmallestCaption::Unit;
    switch (look) {
        case LabelLook::Picture:
            return {Unit::Pixels, 16};
        case LabelLook::Print:
        case LabelLook::PrintOnWhite:
            return {Unit::Points, 6};
        case LabelLook::Screen:
            break;
    }
    return {Unit::FontShare, 0.6};
}

// How one label is painted. The client area paints its labels with a clip and the focus mark
// at their places; a grab of the label alone paints it at 0, 0; a page paints it without the
// mark, in the printer's font, and in black on white for PrintOnWhite.
struct LabelPainting {
    LabelLook look = LabelLook::Screen;
    QPoint at;               // where the label's top left goes on the painter
    bool clip = false;       // nothing drawn outside the label
    bool focusMark = false;  // the frame while the label has the focus
};

// The label's face: its back colour, its border and its caption, then the focus mark.
void paintLabel(QPainter& p, const LabelWidget& label, const LabelPainting& how);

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
