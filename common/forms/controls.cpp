/*
 * Changes the state of the control models and tells the binding and the window's handlers about
 * it. A setter typically calls beforeChange, checks its argument against the current state, stores
 * the value, calls changed, and runs the handler last, so that the handler reads the new state.
 * Item edits of a ListBox also send the binding the exact range touched, ahead of the general
 * repaint. Resets call the base class first, then restore the fields added here without running
 * handlers of their own.
 */
#include "common/forms/controls.h"

#include <iterator>

namespace forms {

void Label::setCaption(std::string caption) {
    Captioned::setCaption(std::move(caption));
    if (Change)
        Change();
}

// The text comes from design() because row has already been moved into the base by then.
TextBox::TextBox(Window* parent, ControlSpec row)
    : Control(parent, std::move(row)), text_(design().caption) {}

void TextBox::setText(std::string text) {
    beforeChange();
    // Compared only after beforeChange, since a Load that runs there may itself set this text.
    if (text == text_)
        return;
    text_ = std::move(text);
    changed();
    if (Change)
        Change();
}

void TextBox::resetToDesign() {
    Control::resetToDesign();
    text_ = design().caption;
}

std::optional<std::string> ListBox::item(int index) const {
    if (index < 0 || index >= count())
        return std::nullopt;
    return items_[static_cast<std::size_t>(index)];
}

void ListBox::edited(ItemsEdit edit) const {
    if (onItemsEdited)
        onItemsEdited(edit);
}

void ListBox::addItem(std::string text) {
    beforeChange();
    items_.push_back(std::move(text));
    // The count already includes the new item: adding to three items reports position 3.
    edited({count() - 1, 0, 1});
    changed();
}

void ListBox::addItems(std::vector<std::string> texts) {
    beforeChange();
    const int at = count();
    items_.insert(items_.end(), std::make_move_iterator(texts.begin()),
                  std::make_move_iterator(texts.end()));
    edited({at, 0, count() - at});
    changed();
}

bool ListBox::insertItem(std::string text, int index) {
    beforeChange();
    if (index < 0 || index > count())
        return false;
    items_.insert(items_.begin() + index, std::move(text));
    // With entry 2 selected, inserting at 2 moves the selection to 3, while inserting at 3 leaves
    // it. An index of -1 never passes this test.
    if (listIndex_ >= index)
        ++listIndex_;
    edited({index, 0, 1});
    changed();
    return true;
}

bool ListBox::removeItem(int index) {
    beforeChange();
    if (index < 0 || index >= count())
        return false;
    items_.erase(items_.begin() + index);
    // Removing entry 1 while 3 is selected leaves 2 selected. Click does not run in either case.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    edited({index, 1, 0});
    changed();
    return true;
}

void ListBox::clear() {
    beforeChange();
    // Counted before the items go, because the edit must say how many were removed.
    const int removed = count();
    items_.clear();
    listIndex_ = -1;
    edited({0, removed, 0});
    changed();
}

bool ListBox::setListIndex(int index) {
    beforeChange();
    // -1 is accepted and clears the selection, which also runs Click if an entry was selected.
    if (index < -1 || index >= count())
        return false;
    if (index == listIndex_)
        return true;
    listIndex_ = index;
    changed();
    if (Click)
        Click();
    return true;
}

void ListBox::resetToDesign() {
    Control::resetToDesign();
    const int removed = count();
    items_.clear();
    listIndex_ = -1;
    edited({0, removed, 0});
}

void FileList::setPattern(std::string pattern) {
    beforeChange();
    panel_.setPattern(std::move(pattern));
    refresh();
}

void FileList::refresh() {
    beforeChange();
    panel_.refresh();
    // The names may have shifted, so the old index could point at a different file.
    listIndex_ = -1;
    changed();
}

std::string FileList::fileName() const {
    if (listIndex_ < 0 || listIndex_ >= static_cast<int>(names().size()))
        return {};
    return names()[static_cast<std::size_t>(listIndex_)];
}

void FileList::clickName(int index) {
    beforeChange();
    if (index < 0 || index >= static_cast<int>(names().size()))
        return;
    // Unlike ListBox::setListIndex, picking the selected name again still runs Click.
    listIndex_ = index;
    changed();
    if (Click)
        Click();
}

void FileList::resetToDesign() {
    Control::resetToDesign();
    // A new panel drops both pattern and names; the folder is not read again here.
    panel_ = FileListPanel{};
    listIndex_ = -1;
}

void CheckBox::setValue(int value) {
    beforeChange();
    if (value == value_)
        return;
    value_ = value;
    changed();
    // A handler that sets the same value again stops at the comparison above.
    click();
}

void CheckBox::resetToDesign() {
    Captioned::resetToDesign();
    value_ = 0;
}

Line::Line(Window* parent, ControlSpec row)
    : Control(parent, std::move(row)),
      x1_(design().x1),
      y1_(design().y1),
      x2_(design().x2),
      y2_(design().y2) {}

void Line::resetToDesign() {
    Control::resetToDesign();
    x1_ = design().x1;
    y1_ = design().y1;
    x2_ = design().x2;
    y2_ = design().y2;
}

// Runs no Click, unlike CheckBox::setValue, and repaints even when the state stays the same.
void MenuItem::setChecked(bool c) {
    beforeChange();
    checked_ = c;
    changed();
}

void MenuItem::resetToDesign() {
    Captioned::resetToDesign();
    checked_ = design().checked;
}

Timer::Timer(Window* parent, ControlSpec row)
    : Control(parent, std::move(row)), interval_(design().interval) {}

void Timer::setInterval(int milliseconds) {
    beforeChange();
    interval_ = milliseconds;
    changed();
}

void Timer::resetToDesign() {
    Control::resetToDesign();
    interval_ = design().interval;
}

}  // namespace forms
