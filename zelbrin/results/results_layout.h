#pragma once

#include <span>

#include "common/forms/control.h"
#include "common/forms/layout_rows.h"

namespace zelbrin {

// The results windows as designed, each table with its window first: Form1 holds the header
// and bout rows 0-5, Form2 bout rows 6-11.
std::span<const forms::ControlSpec> resultsLayout1();
std::span<const forms::ControlSpec> resultsLayout2();

inline constexpr int kResultsBoutsPerWindow = 6;

// Label1 index of the "試合名" heading over the bout rows of each window.
inline constexpr int kResultsBoutNameHeading = 18;

// Top edge of bout row i (0..11) on its window.
int boutRowTop(int i);

namespace results_rows {

// The column headings over the bout rows: 試合名, 王者 over the winner's mark, 勝者, 結果,
// 敗者, 王者 over the loser's mark.
inline constexpr auto columnHeads = [](auto row, int firstMark, int secondMark) {
    for (int index : {kResultsBoutNameHeading, firstMark, 19, 20, 21, secondMark})
        row("Label1", index);
};

// Bout row i: its caption, the boxes and marks left to right, then its comment line.
inline constexpr auto boutRow = [](auto row, int i) {
    row("Label1", i);
    for (const char* name : {"match", "champ", "winner", "result", "loser", "champ2", "comment"})
        row(name, i);
};

}  // namespace results_rows

// The menus of each window, as its layout table ends.
inline constexpr forms::MenuRow kResultsMenus1[] = {
    {"mnufile", "ファイル"},
    {"mnunew", "新規作成", "mnufile"},
    {"mnuload", "読み込み", "mnufile"},
    {"mnusave", "記録", "mnufile", "Ctrl+S"},
    {"mnudel", "削除", "mnufile"},
    {"mnuhtml", "ＨＴＭＬ", "mnufile"},
    {"mnubg", "背景"},
    {"mnublack", "黒", "mnubg"},
    {"mnublue", "青", "mnubg"},
    {"mnugreen", "緑", "mnubg"},
    {"mnupink", "ピンク", "mnubg"},
    {"mnurnd", "ランダム", "mnubg"},
    {"mnudefcolor", "設定色", "mnubg"},
    {"mnufc", "文字色"},
    {"mnufwhite", "白", "mnufc"},
    {"mnufrnd", "ランダム", "mnufc"},
    {"mnudeffcolor", "設定色", "mnufc"},
    {"mnuhtmopt", "ＨＴＭＬオプション"},
    {"mnuhtmcent", "センター寄せ", "mnuhtmopt"},
    {.name = "mnuon", .caption = "オン", .parent = "mnuhtmcent", .checked = true},
    {"mnuoff", "オフ", "mnuhtmcent"},
    {"mnuhtmv", "○×表示", "mnuhtmopt"},
    {"mnuhtmvon", "オン", "mnuhtmv"},
    {.name = "mnuhtmvoff", .caption = "オフ", .parent = "mnuhtmv", .checked = true},
    {"mnushc", "試合表示色", "mnuhtmopt"},
    {"mnushcw", "白", "mnushc"},
    {.name = "mnushcd", .caption = "設定色", .parent = "mnushc", .checked = true},
    {"mnupic", "背景画像", "mnuhtmopt"},
    {"mnunext", "次の画面", "", "Ctrl+PgDown"},
    {"mnuback", "戻る"},
};
inline constexpr forms::MenuRow kResultsMenus2[] = {
    {"mnubefore", "前の画面", "", "Ctrl+PgUp"},
    {"mnuback", "戻る"},
};

// The rows of resultsLayout1(), by name.
inline constexpr auto kResultsRows1 = forms::rowsFrom<[](auto row) {
    for (const char* name : {"Form1", "Shape3", "Shape2", "Shape1"})
        row(name);
    for (int index : {13, 15, 22, 16, 17, 12})
        row("Label1", index);
    for (const char* name : {"hiduke", "dantai", "taikai", "kaijo", "kansyu"})
        row(name);
    results_rows::columnHeads(row, 6, 7);
    for (int i = 0; i < kResultsBoutsPerWindow; ++i)
        results_rows::boutRow(row, i);
    for (const char* name : {"haikei", "Label2", "File1", "Command1", "Command2"})
        row(name);
    for (const forms::MenuRow& menu : kResultsMenus1)
        row(menu.name);
}>();

// The rows of resultsLayout2(), by name.
inline constexpr auto kResultsRows2 = forms::rowsFrom<[](auto row) {
    row("Form2");
    row("Shape1");
    results_rows::columnHeads(row, 0, 1);
    for (int i = kResultsBoutsPerWindow; i < 2 * kResultsBoutsPerWindow; ++i)
        results_rows::boutRow(row, i);
    for (const forms::MenuRow& menu : kResultsMenus2)
        row(menu.name);
}>();

}  // namespace zelbrin
