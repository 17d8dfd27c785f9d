/*
 * Turns the entry window into a record and back, and tells whether the window differs from its two
 * files. The record carries its own length, so the shape check and the restore both read the count
 * before the names.
 */
#include "vornak/recovery/entry_state.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/recovery/record_shape.h"
#include "vornak/entry/entrant_files.h"
#include "vornak/entry/form1.h"

namespace vornak {

Record entryState(Form1& entry) {
    // With two names drawn, the record has four items: the competition name, 2, and the two names.
    Record record{entry.Text2.text(), static_cast<std::int32_t>(entry.List3.count())};
    for (const std::string& name : entry.List3.items())
        record.emplace_back(name);
    return record;
}

bool entryHoldsUnsaved(Form1& entry) {
    std::string stored;
    // A competition file that can't be opened counts as an empty name, so an empty box then holds
    // nothing unsaved.
    if (auto reader = RecordReader::open(kCompetitionFile, kCompetitionFileCap))
        stored = reader->readText().value_or("");
    return entry.Text2.text() != stored ||
           entry.List3.items() != readTextItems(kEntrantFile, kEntrantFileCap, kMostEntrantItems);
}

bool isEntryState(RecordReader& reader) {
    if (!reader.readText())
        return false;
    const std::optional<std::int32_t> count = reader.readInt32();
    // A negative count is refused before the cast, which would turn it into a huge length.
    return count && *count >= 0 && recovery::readsAs(reader, std::string(std::size_t(*count), 't'));
}

void restoreEntryState(Form1& entry, RecordReader& reader) {
    entry.Text2.setText(reader.readText().value_or(""));
    const std::int32_t count = reader.readInt32().value_or(0);
    std::vector<std::string> drawn;
    for (std::int32_t i = 0; i < count; ++i)
        drawn.push_back(reader.readText().value_or(""));
    if (drawn == entry.List3.items())
        return;
    entry.List3.clear();
    entry.List3.addItems(std::move(drawn));
    entry.List2.clear();
}

}  // namespace vornak
