#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/colour.h"

namespace forms {

class Window;

enum class Kind {
    Window,
    Label,
    TextBox,
    ListBox,
    FileList,
    CheckBox,
    Button,
    Line,
    Shape,
    Picture,
    MenuItem,
    Timer
};

enum class Align { Left, Centre, Right };

// An empty name means the desktop's default font.
struct Font {
    std::string name;
    double size = 9.0;
    bool bold = false;
    bool italic = false;
    int charset = 128;
};

// One row of a window's layout table. Positions and sizes are in twips; a window's
// left and top are on the screen, a control's from the top-left of the client area.
struct ControlSpec {
    Kind kind = Kind::Label;
    std::string name;
    int index = -1;  // element of a control array, -1 when not one
    std::string caption;
    int left = 0, top = 0, width = 0, height = 0;
    BasicColour back = kSystemWindowBackground;
    BasicColour fore = kSystemWindowText;
    Font font;
    bool visible = true;
    bool border = false;                                // single border
    Align align = Align::Left;                          // caption or text alignment
    bool transparent = false;                           // labels: no background of their own
    bool autoSize = false;                              // labels: width follows the caption
    int maxRight = 0;                                   // autoSize labels: right edge, at most
    bool multiLine = false;                             // text boxes
    std::string parent;                                 // menu items: the menu they belong to
    std::string image;                                  // pictures: resource name
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, lineWidth = 1;  // lines, width in pixels
    int interval = 0;                                   // timers, milliseconds
    bool enabled = true;
    bool maximised = false;  // windows
    bool checked = false;    // menu items
    // What assistive technology calls the control; the caption when empty.
    std::string accessibleName;
    // Place in the window's Tab order, counted from 0; -1 for a control that Tab passes by.
    int tabIndex = -1;
    // Where the arrow keys move the focus from this control, as tab indexes; -1 goes nowhere.
    // A control with any of them takes every arrow key.
    struct Arrows {
        int up = -1, down = -1, left = -1, right = -1;
    } arrows;
    // Escape in this control raises the Click of the control so named; the window's own name
    // stands for a click on its background.
    std::string escapeClicks;
    // Menu commands: the key that runs them, as "Ctrl+S" or "Ctrl+PgDown".
    std::string shortcut;
};

// What assistive technology reads of a control, where its window knows more to say than the
// layout's name and the caption (a slot tells its entrant and how far it has come).
struct AccessibleText {
    std::string name, description;
    bool operator==(const AccessibleText&) const = default;
};

// A layout row of this kind and name at this place; every other field keeps its default.
ControlSpec placedRow(Kind kind, std::string name, int left = 0, int top = 0, int width = 0,
                      int height = 0);

// The same row, at this place in the Tab order.
ControlSpec tabStop(ControlSpec row, int tabIndex);

// Base of every control model. The binding listens through onModelChanged and onDestroyed (and
// the typed notices of lists and windows beside them); window logic never touches them. What
// only the binding needs to paint fast, it keeps itself.
class Control {
  public:
    Control(Window* parent, ControlSpec row);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return spec_.kind; }
    const std::string& name() const { return spec_.name; }
    int index() const { return spec_.index; }
    const ControlSpec& design() const { return spec_; }
    Window* parentWindow() const { return parent_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top, int width, int height);

    BasicColour backColour() const { return back_; }
    BasicColour foreColour() const { return fore_; }
    virtual void setBackColour(BasicColour c);
    void setForeColour(BasicColour c);

    const Font& font() const { return font_; }
    void setFont(Font f);

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);

    // Unset, the binding tells the layout's name and the caption.
    const std::optional<AccessibleText>& accessibleText() const { return accessible_; }
    void setAccessibleText(AccessibleText text);

    // Back to the layout table's values, as when the window is loaded afresh.
    virtual void resetToDesign();

    // For the binding: writes a size the toolkit measured, without raising events.
    void setMeasuredSize(int width, int height);

    std::function<void()> onModelChanged;
    std::function<void()> onDestroyed;

  protected:
    // Every property setter starts here. Setting a property of a closed window opens it hidden
    // first, so that its Load runs before the change and cannot undo it. That is the rule of the
    // toolkit the windows were written for, and window code may rely on it: it may set a control
    // of another window without opening that window first.
    void beforeChange();
    // ... and ends here: repaints through the binding.
    void changed();

  private:
    // The window this control belongs to, or this window itself.
    Window* owningWindow();

    Window* parent_;
    ControlSpec spec_;
    bool visible_;
    int left_, top_, width_, height_;
    BasicColour back_, fore_;
    Font font_;
    bool enabled_;
    std::optional<AccessibleText> accessible_;
};

// Label, button, check box, menu item and window share a caption.
class Captioned : public Control {
  public:
    Captioned(Window* parent, ControlSpec row);
    const std::string& caption() const { return caption_; }
    virtual void setCaption(std::string caption);
    void resetToDesign() override;

    std::function<void()> Click;
    void click() {
        if (Click)
            Click();
    }

  private:
    std::string caption_;
};

}  // namespace forms
