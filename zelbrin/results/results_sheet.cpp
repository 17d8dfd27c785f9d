/*
 * Reaches the bout controls of both results windows through one index and copies what they hold
 * into plain values, or empties both windows. Reading a sheet changes nothing on screen.
 */
#include "zelbrin/results/results_sheet.h"

#include "zelbrin/results/form1.h"
#include "zelbrin/results/form2.h"
#include "zelbrin/shared/sheet.h"

namespace zelbrin {

namespace {

template <class Window>
BoutControls controlsOf(Window& w, int i) {
    return {w.match(i), w.winner(i), w.result(i), w.loser(i),
            w.champ(i), w.champ2(i), w.comment(i)};
}

}  // namespace

BoutControls boutControls(Form1& first, int i) {
    // The second window gets i as it is, not counted again from 0.
    return i < kResultsBoutsPerWindow ? controlsOf(first, i) : controlsOf(first.second(), i);
}

ResultsSheet resultsSheetOf(Form1& first) {
    ResultsSheet sheet{first.hiduke.text(), first.dantai.text(), first.taikai.text(),
                       first.kaijo.text(),  first.kansyu.text(), {}};
    for (int i = 0; i < kResultsBouts; ++i) {
        const BoutControls c = boutControls(first, i);
        // The order here is that of BoutRow, not of BoutControls, which has comment last. Two
        // texts swapped would still compile.
        sheet.rows[static_cast<std::size_t>(i)] = {
            c.match.text(),   c.winner.text(), c.result.text(),  c.loser.text(),
            c.comment.text(), c.champ.value(), c.champ2.value(),
        };
    }
    return sheet;
}

void ClearResultsSheet(Form1& first, Form2& second) {
    clearTextBoxes(first);
    clearTextBoxes(second);
    clearCheckBoxes(first);
    clearCheckBoxes(second);
}

}  // namespace zelbrin
