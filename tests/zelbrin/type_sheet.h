/*
 * Fills the card window or the results window from a sheet held in memory, control by control, so
 * that a test can work on input it knows. Both functions write the heading fields first and then
 * one row per bout. Blank values are written too, so a sheet typed earlier does not show through.
 */
#pragma once

#include <cstddef>

#include "zelbrin/card/card_sheet.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/results/form1.h"
#include "zelbrin/results/results_sheet.h"

// A sheet typed into its window as a person would, marks included.

inline void typeCard(zelbrin::Form3& card, const zelbrin::CardSheet& sheet) {
    card.hiduke.setText(sheet.date);
    card.dantai.setText(sheet.organisation);
    card.taikai.setText(sheet.competition);
    card.kaijo.setText(sheet.venue);
    for (int i = 0; i < zelbrin::kCardBouts; ++i) {
        // The card's sides A and B go into the controls named winner and loser, and champA and
        // champB into champ and champ2 of the same bout.
        const zelbrin::CardRow& row = sheet.rows[static_cast<std::size_t>(i)];
        card.match(i).setText(row.match);
        card.winner(i).setText(row.sideA);
        card.loser(i).setText(row.sideB);
        card.champ(i).setValue(row.champA);
        card.champ2(i).setValue(row.champB);
    }
}

// Bouts 7 to 12 reach the second window through the first.
inline void typeResults(zelbrin::Form1& first, const zelbrin::ResultsSheet& sheet) {
    first.hiduke.setText(sheet.date);
    first.dantai.setText(sheet.organisation);
    first.taikai.setText(sheet.competition);
    first.kaijo.setText(sheet.venue);
    first.kansyu.setText(sheet.audience);
    for (int i = 0; i < zelbrin::kResultsBouts; ++i) {
        const zelbrin::BoutRow& row = sheet.rows[static_cast<std::size_t>(i)];
        const zelbrin::BoutControls c = zelbrin::boutControls(first, i);
        c.match.setText(row.match);
        c.winner.setText(row.winner);
        c.result.setText(row.result);
        c.loser.setText(row.loser);
        c.comment.setText(row.comment);
        c.champ.setValue(row.champ);
        c.champ2.setValue(row.champ2);
    }
}
