/*
 * Reads champion marks from a sheet file and puts loaded items into their controls.
 */
#include "zelbrin/shared/sheet_items.h"

#include <cstdint>

#include "common/forms/controls.h"
#include "common/record_file.h"

namespace zelbrin {

std::optional<int> readMarkItem(RecordReader& reader) {
    // The end is tested first, so that a missing mark gives 0 and not the empty result of a bad
    // one.
    if (reader.atEnd())
        return 0;
    const std::optional<std::int16_t> value = reader.readInt16();
    if (!value || *value < 0 || *value > 2)
        return std::nullopt;
    return *value;
}

void showItem(forms::TextBox& box, const std::string& text) {
    box.setText(text);
}

void showItem(forms::CheckBox& mark, const std::optional<int>& value) {
    if (value)
        mark.setValue(*value);
}

}  // namespace zelbrin
