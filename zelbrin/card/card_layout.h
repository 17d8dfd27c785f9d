#pragma once

#include <array>
#include <span>

#include "common/forms/control.h"
#include "common/forms/layout_rows.h"

namespace zelbrin {

inline constexpr int kCardBouts = 12;

// Label1 index of the "ＶＳ" label of each bout.
inline constexpr std::array<int, kCardBouts> kVsLabels{12, 14, 17, 20, 23, 24,
                                                       25, 26, 27, 28, 29, 30};

// Label1 index of the "試合名" heading over the bouts.
inline constexpr int kCardBoutNameHeading = 18;

// Label1 index of the "第２試合" caption: the stored colour pair takes the text colour from it.
inline constexpr int kCardStoredTextLabel = 1;

// Top of bout row i, in twips.
constexpr int cardRowTop(int i) {
    return 2040 + 480 * i;
}

// The card window as designed: one row per control, the window first.
std::span<const forms::ControlSpec> cardLayout();

// The window's menus, as its layout table ends.
inline constexpr forms::MenuRow kCardMenus[] = {
    {"mnufile", "ファイル"},
    {"mnunew", "新規作成", "mnufile"},
    {"mnuload", "読み込み", "mnufile"},
    {"mnusave", "記録", "mnufile", "Ctrl+S"},
    {"mnudel", "削除", "mnufile"},
    {"mnuhtm", "ＨＴＭＬ", "mnufile"},
    {"mnuback", "背景"},
    {"mnublack", "黒", "mnuback"},
    {"mnublue", "青", "mnuback"},
    {"mnugreen", "緑", "mnuback"},
    {"mnupink", "ピンク", "mnuback"},
    {"mnubgrnd", "ランダム", "mnuback"},
    {"mnudefcolor", "設定色", "mnuback"},
    {"mnufc", "文字色"},
    {"mnufcwhite", "白", "mnufc"},
    {"mnufcrnd", "ランダム", "mnufc"},
    {"mnudeffcolor", "設定色", "mnufc"},
    {"mnuhtmop", "HTMLオプション"},
    {"mnuhtmcenter", "センター寄せ", "mnuhtmop"},
    {.name = "mnuon", .caption = "オン", .parent = "mnuhtmcenter", .checked = true},
    {"mnuoff", "オフ", "mnuhtmcenter"},
    {"mnupic", "背景画像", "mnuhtmop"},
    {"mnushc", "試合表示色", "mnuhtmop"},
    {"mnushcw", "白", "mnushc"},
    {.name = "mnushcd", .caption = "設定色", .parent = "mnushc", .checked = true},
    {"mnuback2", "戻る"},
};

// The rows of cardLayout(), by name.
inline constexpr auto kCardRows = forms::rowsFrom<[](auto row) {
    for (const char* name : {"Form3", "Shape5", "Shape4", "Shape1"})
        row(name);
    for (int i = 0; i < kCardBouts; ++i)
        row("Label1", i);
    for (int index : kVsLabels)
        row("Label1", index);
    for (int index : {13, 15, 22, 16, kCardBoutNameHeading, 19, 21})
        row("Label1", index);
    for (const char* name : {"hiduke", "dantai", "taikai", "kaijo"})
        row(name);
    for (int i = 0; i < kCardBouts; ++i)
        for (const char* name : {"match", "champ", "winner", "loser", "champ2"})
            row(name, i);
    for (const char* name : {"haikei", "Label2", "File1", "Command1", "Command2"})
        row(name);
    for (const forms::MenuRow& menu : kCardMenus)
        row(menu.name);
}>();

// Label1(0) to Label1(30): the bout captions, the ＶＳ labels and the headings.
inline constexpr int kCardLabels = static_cast<int>(kCardRows.count("Label1"));
static_assert([]() consteval {
    for (int i = 0; i < kCardLabels; ++i)
        (void)kCardRows.at("Label1", i);
    return true;
}());

}  // namespace zelbrin
