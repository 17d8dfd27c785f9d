#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/file_list.h"
#include "common/forms/control.h"

namespace forms {

enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
inline constexpr int kEnterKey = 13;

class Label : public Captioned {
  public:
    Label(Window* parent, ControlSpec row) : Captioned(parent, std::move(row)) {}
    // Change runs on every caption change.
    void setCaption(std::string caption) override;

    std::function<void()> Change;
    std::function<void(int button, int shift, int x, int y)> MouseDown;
    void mouseDown(int button, int shift = 0, int x = 0, int y = 0) {
        if (MouseDown)
            MouseDown(button, shift, x, y);
    }
};

class Button : public Captioned {
  public:
    Button(Window* parent, ControlSpec row) : Captioned(parent, std::move(row)) {}
};

class TextBox : public Control {
  public:
    TextBox(Window* parent, ControlSpec row);
    const std::string& text() const { return text_; }
    // Change runs when the text becomes different. Multi-line text keeps CR LF.
    void setText(std::string text);
    bool multiLine() const { return design().multiLine; }
    void resetToDesign() override;

    std::function<void()> Change;
    std::function<void(int keyCode)> KeyPress;
    std::function<void()> LostFocus;
    void keyPress(int code) {
        if (KeyPress)
            KeyPress(code);
    }
    void lostFocus() {
        if (LostFocus)
            LostFocus();
    }

  private:
    std::string text_;
};

class ListBox : public Control {
  public:
    ListBox(Window* parent, ControlSpec row) : Control(parent, std::move(row)) {}

    int count() const { return static_cast<int>(items_.size()); }
    const std::vector<std::string>& items() const { return items_; }
    std::optional<std::string> item(int index) const;

    void addItem(std::string text);
    // Appends every text, as one change.
    void addItems(std::vector<std::string> texts);
    // Positions 0..count; any other is a failure and changes nothing.
    // Inserting at or before the selected entry keeps the selection on that entry.
    [[nodiscard]] bool insertItem(std::string text, int index);
    // Removing the selected entry leaves nothing selected.
    [[nodiscard]] bool removeItem(int index);
    void clear();

    int listIndex() const { return listIndex_; }
    // -1 or 0..count-1; Click runs when the selection changes.
    [[nodiscard]] bool setListIndex(int index);
    void resetToDesign() override;

    std::function<void()> Click;

    // For the binding, beside onModelChanged: each change of the items, as soon as it is made,
    // took `removed` items at `at` and put `inserted` there, so that what shows them can repeat
    // just that change. Going back to the layout tells one too.
    struct ItemsEdit {
        int at = 0, removed = 0, inserted = 0;
    };
    std::function<void(const ItemsEdit&)> onItemsEdited;

  private:
    void edited(ItemsEdit edit) const;

    std::vector<std::string> items_;
    int listIndex_ = -1;
};

class FileList : public Control {
  public:
    FileList(Window* parent, ControlSpec row) : Control(parent, std::move(row)) {}

    const std::string& pattern() const { return panel_.pattern(); }
    void setPattern(std::string pattern);
    void refresh();
    const std::vector<std::string>& names() const { return panel_.names(); }

    int listIndex() const { return listIndex_; }
    // The name picked last, empty when none.
    std::string fileName() const;
    // The user picks a name: it is selected, then Click runs.
    void clickName(int index);
    void resetToDesign() override;

    std::function<void()> Click;

  private:
    FileListPanel panel_;
    int listIndex_ = -1;
};

class CheckBox : public Captioned {
  public:
    CheckBox(Window* parent, ControlSpec row) : Captioned(parent, std::move(row)) {}
    int value() const { return value_; }
    // 0, 1 or 2 (greyed). Click runs on every change of value, never when it stays.
    void setValue(int value);
    void resetToDesign() override;

  private:
    int value_ = 0;
};

class Line : public Control {
  public:
    Line(Window* parent, ControlSpec row);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    int lineWidth() const { return design().lineWidth; }
    BasicColour colour() const { return foreColour(); }
    void setColour(BasicColour c) { setForeColour(c); }
    void resetToDesign() override;

  private:
    int x1_, y1_, x2_, y2_;
};

// A rounded rectangle: back colour fills it, fore colour draws its border.
class Shape : public Control {
  public:
    Shape(Window* parent, ControlSpec row) : Control(parent, std::move(row)) {}
};

class Picture : public Control {
  public:
    Picture(Window* parent, ControlSpec row) : Control(parent, std::move(row)) {}
    const std::string& image() const { return design().image; }

    std::function<void()> Click;
    void click() {
        if (Click)
            Click();
    }
};

class MenuItem : public Captioned {
  public:
    MenuItem(Window* parent, ControlSpec row)
        : Captioned(parent, std::move(row)), checked_(design().checked) {}
    bool checked() const { return checked_; }
    void setChecked(bool c);
    // The menu it belongs to; empty for a menu or command on the menu bar.
    const std::string& menu() const { return design().parent; }
    void resetToDesign() override;

  private:
    bool checked_;
};

class Timer : public Control {
  public:
    Timer(Window* parent, ControlSpec row);
    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    void resetToDesign() override;
    // The binding calls this each interval while the timer is enabled.
    void tick() {
        if (enabled() && Tick)
            Tick();
    }
    // The timer event.
    std::function<void()> Tick;

  private:
    int interval_;
};

}  // namespace forms
