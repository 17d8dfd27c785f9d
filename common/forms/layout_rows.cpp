#include "common/forms/layout_rows.h"

#include <algorithm>

namespace forms {

bool rowsAre(std::span<const ControlSpec> table, std::span<const RowKey> keys) {
    return std::equal(table.begin(), table.end(), keys.begin(), keys.end(),
                      [](const ControlSpec& row, const RowKey& key) {
                          return row.name == key.name && row.index == key.index;
                      });
}

}  // namespace forms
