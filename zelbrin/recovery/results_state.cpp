/*
 * Converts the results sheet to and from the record kept for recovery. That record is the ordinary
 * results file record with four options appended, so the file format code handles the first part
 * and the kOptions table the rest. Reading has to follow the same order, sheet first and options
 * after, because both parts come from one reader.
 */
#include "zelbrin/recovery/results_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/record_fields.h"
#include "common/recovery/record_shape.h"
#include "zelbrin/results/form1.h"
#include "zelbrin/results/results_file_format.h"
#include "zelbrin/results/results_sheet.h"

namespace zelbrin {

namespace {

struct Options {
    std::string picture;
    std::int16_t cent = 0, vflg = 0, shc = 0;
};
// Each field is optional so that an item the record lacks can be told from one that holds zero or
// empty text.
struct LoadedOptions {
    std::optional<std::string> picture;
    std::optional<std::int16_t> cent, vflg, shc;
};

using record_fields::field;
using record_fields::Kept;

// What the copy keeps after the file's items.
constexpr std::array kOptions{
    field<Kept<std::string>, &Options::picture, &LoadedOptions::picture>(),
    field<Kept<std::int16_t>, &Options::cent, &LoadedOptions::cent>(),
    field<Kept<std::int16_t>, &Options::vflg, &LoadedOptions::vflg>(),
    field<Kept<std::int16_t>, &Options::shc, &LoadedOptions::shc>(),
};

}  // namespace

Record resultsState(Form1& first) {
    Record record = resultsRecord(resultsSheetOf(first), first.backColour(), first.textColour());
    record_fields::write(kOptions, {first.haikei.text(), first.cent, first.vflg, first.shc},
                         record);
    return record;
}

bool isResultsState(RecordReader& reader) {
    // Both shapes are built on the first call and kept, as they depend only on the constant field
    // tables.
    static const std::string shape = resultsShape(), options = record_fields::shape(kOptions);
    return recovery::readsAs(reader, shape, options);
}

std::string resultsStateName(RecordReader& reader) {
    const LoadedResults results = readResults(reader);
    return "試合結果「" + results.date + results.organisation + "」";
}

void restoreResultsOptions(Form1& first, RecordReader& reader) {
    LoadedOptions options;
    record_fields::read(kOptions, reader, options);
    // All four or none: a record with a picture name but no shc changes nothing on the window.
    if (!options.picture || !options.cent || !options.vflg || !options.shc)
        return;
    // The options are set by clicking their menu entries, so the handlers wired in Form1 do the
    // work as for a user's choice. Only -1 picks the first entry of a pair: a cent of 0 clicks
    // mnuoff.
    first.haikei.setText(*options.picture);
    (*options.cent == -1 ? first.mnuon : first.mnuoff).click();
    (*options.vflg == -1 ? first.mnuhtmvon : first.mnuhtmvoff).click();
    (*options.shc == -1 ? first.mnushcw : first.mnushcd).click();
}

}  // namespace zelbrin
