/*
 * Turns the entry window into a flat record for the recovery store and back, and works out which
 * parts of it the entrant and competition files do not hold. entryState writes, isEntryState
 * checks and readContents reads one and the same item order, so the three must change together.
 * unsavedParts reads both files afresh at each call, so the answer for one record can change once
 * a file has been written.
 */
#include "vornak/recovery/entry_state.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/recovery/record_shape.h"
#include "vornak/entry/entrant_files.h"
#include "vornak/entry/form1.h"

namespace vornak {

namespace {

struct EntryContents {
    std::string competition;
    std::vector<std::string> drawn;
    std::string typed;
};

EntryContents contentsOf(Form1& entry) {
    return {entry.Text2.text(), entry.List3.items(), entry.Text1.text()};
}

EntryContents readContents(RecordReader& reader) {
    EntryContents contents;
    contents.competition = reader.readText().value_or("");
    // A count that cannot be read becomes 0, and a negative one runs no pass of the loop, so the
    // contents then hold no drawn names.
    const std::int32_t count = reader.readInt32().value_or(0);
    for (std::int32_t i = 0; i < count; ++i)
        contents.drawn.push_back(reader.readText().value_or(""));
    // a copy kept before the name box was
    contents.typed = reader.readText().value_or("");
    return contents;
}

// What the question names of what no file holds, in the window's order.
std::vector<std::string> unsavedParts(const EntryContents& contents) {
    // Stays empty when the competition file cannot be opened, so an empty competition name then
    // counts as stored.
    std::string stored;
    if (auto reader = RecordReader::open(kCompetitionFile, kCompetitionFileCap))
        stored = reader->readText().value_or("");
    const std::vector<std::string> entrants =
        readTextItems(kEntrantFile, kEntrantFileCap, kMostEntrantItems);
    std::vector<std::string> parts;
    if (contents.competition != stored)
        parts.emplace_back("大会名");
    // The comparison takes order into account: the same names in another order count as unsaved.
    if (contents.drawn != entrants)
        parts.emplace_back("抽選順");
    // a name inserted stays in the box
    if (!contents.typed.empty() && std::ranges::find(entrants, contents.typed) == entrants.end())
        parts.emplace_back("名前");
    return parts;
}

}  // namespace

Record entryState(Form1& entry) {
    Record record{entry.Text2.text(), static_cast<std::int32_t>(entry.List3.count())};
    for (const std::string& name : entry.List3.items())
        record.emplace_back(name);
    record.emplace_back(entry.Text1.text());
    return record;
}

bool entryHoldsUnsaved(Form1& entry) {
    return !unsavedParts(contentsOf(entry)).empty();
}

bool isEntryState(RecordReader& reader) {
    if (!reader.readText())
        return false;
    const std::optional<std::int32_t> count = reader.readInt32();
    // The sign is tested before the cast, since -1 as a size_t would ask for an enormous string. A
    // count of 3 gives the shape "ttt" for the names; the name box's "t" is passed apart, as older
    // copies end before it.
    return count && *count >= 0 &&
           recovery::readsAs(reader, std::string(std::size_t(*count), 't'), "t");
}

std::string entryStateName(RecordReader& reader) {
    std::string name;
    // With the competition name and the order both unsaved, this builds "大会名、抽選順".
    for (const std::string& part : unsavedParts(readContents(reader)))
        name += (name.empty() ? "" : "、") + part;
    // the files have come to hold it since
    return name.empty() ? "抽選順" : name;
}

void restoreEntryState(Form1& entry, RecordReader& reader) {
    EntryContents contents = readContents(reader);
    entry.Text2.setText(contents.competition);
    entry.Text1.setText(contents.typed);
    // Leaving here keeps List2 as well as List3; the two text boxes have already been set.
    if (contents.drawn == entry.List3.items())
        return;
    entry.List3.clear();
    entry.List3.addItems(std::move(contents.drawn));
    entry.List2.clear();
}

}  // namespace vornak
