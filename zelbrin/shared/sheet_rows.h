#pragma once

#include <string>

#include "common/forms/control.h"

// Layout rows that the sheet windows (results and card) are built from.
namespace zelbrin::rows {

inline constexpr BasicColour kPanelGrey = 0x00404040;

// "ＭＳ Ｐゴシック" bold, Shift_JIS.
forms::Font gothic(double size);

// A window of the sheets: hidden until shown.
forms::ControlSpec window(const char* name, const char* caption, int left, int top, int width,
                          int height, BasicColour back, bool maximised);

// A rounded rectangle filled dark grey.
forms::ControlSpec panel(const char* name, int left, int top, int width, int height);

// Element `index` of Label1: white text, no background of its own.
forms::ControlSpec caption(int index, std::string text, int left, int top, int width, int height,
                           double size);

// "第" + the bout number in full-width digits + "試合", for bout row i (0-based).
std::string boutCaption(int i);

// What a control of bout row i is called: the bout's caption and its column's heading,
// "第３試合 勝者".
std::string boutColumnName(int i, const std::string& column);

struct Box {
    int left, top, width, height;
};
// `accessibleName` is the caption of the box's heading.
forms::ControlSpec textBox(const char* name, int index, Box at, double size, forms::Align align,
                           bool multiLine, std::string accessibleName);

// The champion mark of bout row `index` for the side under heading `side`: no caption, dark
// grey, called "第３試合 勝者 王者".
forms::ControlSpec championMark(const char* name, int index, int left, int top,
                                const std::string& side);

// The picture-name box and its caption label.
forms::ControlSpec pictureNameBox(int left, int top);
forms::ControlSpec pictureNameCaption(int left, int top);

// The hidden list of saved files, "ファイル一覧".
forms::ControlSpec fileList(int left, int top, int width, int height);
forms::ControlSpec hiddenButton(const char* name, const char* text, Box at);

}  // namespace zelbrin::rows
