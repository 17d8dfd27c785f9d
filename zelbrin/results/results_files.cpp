/*
 * Saves, loads and deletes results files by giving the shared sheet helpers what is special to
 * results: the file name, a way to build the record and a way to show one. LoadResults also serves
 * the recovery offer.
 */
#include <tuple>

#include "zelbrin/results/form1.h"
#include "zelbrin/results/form2.h"
#include "zelbrin/results/results_file_format.h"
#include "zelbrin/shared/sheet_files.h"
#include "zelbrin/shared/sheet_items.h"

namespace zelbrin {

void Form1::SaveResults() {
    // The name is worked out before the call, the record only when saveSheetFile runs the lambda.
    if (saveSheetFile(desktop(), panel_, resultsFileName(resultsSheetOf(*this)), [this] {
            return resultsRecord(resultsSheetOf(*this), backColour(), textColour());
        }))
        settle();
}

void Form1::PickResultsFile() {
    loadSheetFile(desktop(), panel_, [this](RecordReader& reader) { LoadResults(reader); });
}

// The loaded colours last until the next colour command; ropt.txt is not touched.
void Form1::LoadResults(RecordReader& reader) {
    const LoadedResults loaded = readResults(reader);
    // Controls and values are paired by position, so both ties must list the fields in the same
    // order.
    showItems(std::tie(hiduke, dantai, taikai, kaijo, kansyu),
              std::tie(loaded.date, loaded.organisation, loaded.competition, loaded.venue,
                       loaded.audience));
    for (int i = 0; i < kResultsBouts; ++i) {
        const LoadedBout& row = loaded.rows[static_cast<std::size_t>(i)];
        // The index runs over both windows, so bouts 0 to 11 need no special case here.
        const BoutControls c = boutControls(*this, i);
        showItems(std::tie(c.match, c.winner, c.result, c.loser, c.champ, c.champ2, c.comment),
                  std::tie(row.match, row.winner, row.result, row.loser, row.champ, row.champ2,
                           row.comment));
    }
    colours_.show({loaded.back, loaded.text});
}

void Form1::DeleteResultsFile() {
    deleteSheetFile(desktop(), panel_);
}

}  // namespace zelbrin
