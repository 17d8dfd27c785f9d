#include "zelbrin/results/form1.h"
#include "zelbrin/results/form2.h"
#include "zelbrin/results/results_file_format.h"
#include "zelbrin/shared/colour_commands.h"
#include "zelbrin/shared/sheet_files.h"

namespace zelbrin {

void Form1::SaveResults() {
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
    hiduke.setText(loaded.date);
    dantai.setText(loaded.organisation);
    taikai.setText(loaded.competition);
    kaijo.setText(loaded.venue);
    kansyu.setText(loaded.audience);
    for (int i = 0; i < kResultsBouts; ++i) {
        const LoadedBout& row = loaded.rows[static_cast<std::size_t>(i)];
        const BoutControls c = boutControls(*this, i);
        c.match.setText(row.match);
        c.winner.setText(row.winner);
        c.result.setText(row.result);
        c.loser.setText(row.loser);
        if (row.champ)
            c.champ.setValue(*row.champ);
        if (row.champ2)
            c.champ2.setValue(*row.champ2);
        c.comment.setText(row.comment);
    }
    // both windows take the colours
    if (loaded.back)
        paintBack(*loaded.back);
    paintLabels(captionLabels(), loaded.text);
}

void Form1::DeleteResultsFile() {
    deleteSheetFile(desktop(), panel_);
}

}  // namespace zelbrin
