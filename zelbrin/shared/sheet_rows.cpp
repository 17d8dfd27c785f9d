/*
 * Builds the layout rows of the sheet windows, one function for each sort of control. Each takes a
 * row from placedRow with its kind, name and place, then sets the fields that differ for that
 * sort. Names for bout controls all come from boutCaption, so the visible captions and the
 * accessible names number the bouts alike.
 */
#include "zelbrin/shared/sheet_rows.h"

namespace zelbrin::rows {

using forms::ControlSpec;
using forms::Kind;

namespace {
constexpr BasicColour kPictureBoxBack = 0x00C0FFFF;
constexpr BasicColour kPictureCaptionBack = 0x00E0E0E0;
constexpr int kMarkWidth = 255;
constexpr int kMarkHeight = 375;
constexpr int kPictureRowWidth = 2175;
constexpr int kPictureRowHeight = 375;
}  // namespace

forms::Font gothic(double size) {
    return {"ＭＳ Ｐゴシック", size, true, false, 128};
}

ControlSpec window(const char* name, const char* caption, int left, int top, int width, int height,
                   BasicColour back, bool maximised) {
    ControlSpec s = forms::placedRow(Kind::Window, name, left, top, width, height);
    s.caption = caption;
    s.back = back;
    s.maximised = maximised;
    s.visible = false;
    return s;
}

ControlSpec panel(const char* name, int left, int top, int width, int height) {
    ControlSpec s = forms::placedRow(Kind::Shape, name, left, top, width, height);
    s.back = kPanelGrey;
    s.fore = kPanelGrey;
    return s;
}

ControlSpec caption(int index, std::string text, int left, int top, int width, int height,
                    double size) {
    // All captions share the name Label1, and only the index tells them apart.
    ControlSpec s = forms::placedRow(Kind::Label, "Label1", left, top, width, height);
    s.index = index;
    s.caption = std::move(text);
    s.fore = kWhite;
    s.transparent = true;
    s.font = gothic(size);
    return s;
}

// Row 11 becomes "12", then "１" and "２", giving "第１２試合". i must not be below -1, because a minus
// sign would index before the digit table.
std::string boutCaption(int i) {
    // Strings and not single chars, as a full-width digit takes several bytes.
    static const char* const kDigits[] = {"０", "１", "２", "３", "４",
                                          "５", "６", "７", "８", "９"};
    std::string number;
    for (char c : std::to_string(i + 1))
        number += kDigits[c - '0'];
    return "第" + number + "試合";
}

std::string boutColumnName(int i, const std::string& column) {
    return boutCaption(i) + " " + column;
}

// The index is stored as given: the bout row for a box that repeats, -1 for one that stands alone.
ControlSpec textBox(const char* name, int index, Box at, double size, forms::Align align,
                    bool multiLine, std::string accessibleName) {
    ControlSpec s = forms::placedRow(Kind::TextBox, name, at.left, at.top, at.width, at.height);
    s.index = index;
    s.accessibleName = std::move(accessibleName);
    s.font = gothic(size);
    s.align = align;
    s.multiLine = multiLine;
    return s;
}

// The same index places the mark in its array and numbers the bout in its name, so it must be the
// 0-based bout row: index 0 under "敗者" is called "第１試合 敗者 王者".
ControlSpec championMark(const char* name, int index, int left, int top, const std::string& side) {
    ControlSpec s = forms::placedRow(Kind::CheckBox, name, left, top, kMarkWidth, kMarkHeight);
    s.index = index;
    s.accessibleName = boutColumnName(index, side + " 王者");
    s.back = kPanelGrey;
    return s;
}

ControlSpec pictureNameBox(int left, int top) {
    // The colour and the hidden state are set after textBox returns, since it takes neither as an
    // argument.
    ControlSpec s = textBox("haikei", -1, {left, top, kPictureRowWidth, kPictureRowHeight}, 12.0,
                            forms::Align::Centre, false, "画像ファイル名");
    s.back = kPictureBoxBack;
    s.visible = false;
    return s;
}

// Has the size of the picture-name box, so the two line up when given the same left or top.
ControlSpec pictureNameCaption(int left, int top) {
    ControlSpec s =
        forms::placedRow(Kind::Label, "Label2", left, top, kPictureRowWidth, kPictureRowHeight);
    s.caption = "画像ファイル名";
    s.back = kPictureCaptionBack;
    s.align = forms::Align::Centre;
    s.visible = false;
    return s;
}

ControlSpec fileList(int left, int top, int width, int height) {
    ControlSpec s = forms::placedRow(Kind::FileList, "File1", left, top, width, height);
    s.visible = false;
    // The list has no caption, so this is the name it goes by.
    s.accessibleName = "ファイル一覧";
    return s;
}

ControlSpec hiddenButton(const char* name, const char* text, Box at) {
    ControlSpec s = forms::placedRow(Kind::Button, name, at.left, at.top, at.width, at.height);
    s.caption = text;
    s.back = kSystemButtonFace;
    s.visible = false;
    return s;
}

}  // namespace zelbrin::rows
