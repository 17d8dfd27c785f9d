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
    for (const char* name :
         {"haikei",   "Label2",     "File1",    "Command1",     "Command2", "mnufile",
          "mnunew",   "mnuload",    "mnusave",  "mnudel",       "mnuhtm",   "mnuback",
          "mnublack", "mnublue",    "mnugreen", "mnupink",      "mnubgrnd", "mnudefcolor",
          "mnufc",    "mnufcwhite", "mnufcrnd", "mnudeffcolor", "mnuhtmop", "mnuhtmcenter",
          "mnuon",    "mnuoff",     "mnupic",   "mnushc",       "mnushcw",  "mnushcd",
          "mnuback2"})
        row(name);
}>();

// Label1(0) to Label1(30): the bout captions, the ＶＳ labels and the headings.
inline constexpr int kCardLabels = static_cast<int>(kCardRows.count("Label1"));

}  // namespace zelbrin
