#include "zelbrin/recovery/results_state.h"

#include "common/recovery/record_shape.h"
#include "zelbrin/results/form1.h"
#include "zelbrin/results/results_file_format.h"
#include "zelbrin/results/results_sheet.h"

namespace zelbrin {

Record resultsState(Form1& first) {
    Record record = resultsRecord(resultsSheetOf(first), first.backColour(), first.textColour());
    record.insert(record.end(), {first.haikei.text(), first.cent, first.vflg, first.shc});
    return record;
}

bool isResultsState(RecordReader& reader) {
    std::string shape = "ttttt";
    for (int i = 0; i < kResultsBouts; ++i)
        shape += "ttttsst";
    return recovery::readsAs(reader, shape + "ll", "tsss");
}

std::string resultsStateName(RecordReader& reader) {
    const LoadedResults results = readResults(reader);
    return "試合結果「" + results.date + results.organisation + "」";
}

void restoreResultsOptions(Form1& first, RecordReader& reader) {
    const auto picture = reader.readText();
    const auto cent = reader.readInt16(), vflg = reader.readInt16(), shc = reader.readInt16();
    if (!picture || !cent || !vflg || !shc)
        return;
    first.haikei.setText(*picture);
    (*cent == -1 ? first.mnuon : first.mnuoff).click();
    (*vflg == -1 ? first.mnuhtmvon : first.mnuhtmvoff).click();
    (*shc == -1 ? first.mnushcw : first.mnushcd).click();
}

}  // namespace zelbrin
