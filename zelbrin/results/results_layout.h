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
    for (const char* name :
         {"haikei",   "Label2",    "File1",    "Command1",     "Command2",   "mnufile",
          "mnunew",   "mnuload",   "mnusave",  "mnudel",       "mnuhtml",    "mnubg",
          "mnublack", "mnublue",   "mnugreen", "mnupink",      "mnurnd",     "mnudefcolor",
          "mnufc",    "mnufwhite", "mnufrnd",  "mnudeffcolor", "mnuhtmopt",  "mnuhtmcent",
          "mnuon",    "mnuoff",    "mnuhtmv",  "mnuhtmvon",    "mnuhtmvoff", "mnushc",
          "mnushcw",  "mnushcd",   "mnupic",   "mnunext",      "mnuback"})
        row(name);
}>();

// The rows of resultsLayout2(), by name.
inline constexpr auto kResultsRows2 = forms::rowsFrom<[](auto row) {
    row("Form2");
    row("Shape1");
    results_rows::columnHeads(row, 0, 1);
    for (int i = kResultsBoutsPerWindow; i < 2 * kResultsBoutsPerWindow; ++i)
        results_rows::boutRow(row, i);
    row("mnubefore");
    row("mnuback");
}>();

}  // namespace zelbrin
