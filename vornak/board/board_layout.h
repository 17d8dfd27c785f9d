#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "common/forms/control.h"
#include "common/forms/layout_rows.h"
#include "vornak/board/bracket_tree.h"

namespace vornak {

namespace board_rows {

// "Line1" to "Line123".
inline constexpr auto kLineNames = [] {
    std::array<std::array<char, 8>, bracket::kLines> names{};
    for (int n = 1; n <= bracket::kLines; ++n) {
        auto& name = names[static_cast<std::size_t>(n - 1)];
        std::size_t at = 0;
        for (char c : std::string_view("Line"))
            name[at++] = c;
        for (int unit = n >= 100 ? 100 : n >= 10 ? 10 : 1; unit > 0; unit /= 10)
            name[at++] = static_cast<char>('0' + n / unit % 10);
    }
    return names;
}();

}  // namespace board_rows

// The board's menus, as its layout table ends.
inline constexpr forms::MenuRow kBoardMenus[] = {
    {"mnufile", "ファイル"},
    {"mnuload", "読込", "mnufile"},
    {"mnusave", "記録", "mnufile", "Ctrl+S"},
    {"mnudel", "削除", "mnufile"},
    {"mnupicture", "画像として保存", "mnufile"},
    {"mnuprint", "印刷", "mnufile"},
    {"mnuprintplain", "印刷（背景なし）", "mnufile"},
    {"mnuback", "背景"},
    {"mnuwhite", "白", "mnuback"},
    {"mnucream", "クリーム色", "mnuback"},
    {"mnuorange", "オレンジ色", "mnuback"},
    {"mnurnd", "ランダム", "mnuback"},
    {"mnuwall", "壁紙", "mnuback"},
    {"mnumember", "メンバー変更"},
    {"mnutitle", "タイトル変更"},
    {"mnureturn", "戻る"},
};

// The rows of boardLayout(), by name.
inline constexpr auto kBoardRows = forms::rowsFrom<[](auto row) {
    row("Form2");
    for (int i = 0; i <= bracket::kChampionSlot; ++i)
        row("Label1", i);
    for (const auto& name : board_rows::kLineNames)
        row(std::string_view(name.data()));
    for (const char* name : {"Timer1", "Text1", "Command1", "File1", "Image1", "title"})
        row(name);
    for (const forms::MenuRow& menu : kBoardMenus)
        row(menu.name);
}>();

// The board window as designed: the window first, then the slots Label1(0..32), the lines
// Line1..Line123, the other controls and the menus.
std::span<const forms::ControlSpec> boardLayout();

// Top edge of slot 0..32.
int slotTop(int slot);

}  // namespace vornak
