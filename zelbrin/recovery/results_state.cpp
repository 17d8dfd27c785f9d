/*
 * Turns the results sheet on both windows into one record, checks a record's shape and names it
 * for the user.
 */
#include "zelbrin/recovery/results_state.h"

#include "common/recovery/record_shape.h"
#include "zelbrin/results/form1.h"
#include "zelbrin/results/results_file_format.h"
#include "zelbrin/results/results_sheet.h"

namespace zelbrin {

Record resultsState(Form1& first) {
    return resultsRecord(resultsSheetOf(first), first.backColour(), first.textColour());
}

bool isResultsState(RecordReader& reader) {
    // The letters follow the push order in resultsRecord; 5 + 7 × 12 + 2 gives the 91 items.
    std::string shape = "ttttt";
    for (int i = 0; i < kResultsBouts; ++i)
        shape += "ttttsst";
    return recovery::readsAs(reader, shape + "ll");
}

std::string resultsStateName(RecordReader& reader) {
    const LoadedResults results = readResults(reader);
    return "試合結果「" + results.date + results.organisation + "」";
}

}  // namespace zelbrin
