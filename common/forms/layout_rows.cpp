#include "common/forms/layout_rows.h"

#include <algorithm>
#include <string>

namespace forms {

ControlSpec menuRow(const MenuRow& menu) {
    ControlSpec s = placedRow(Kind::MenuItem, std::string(menu.name));
    s.caption = menu.caption;
    s.parent = menu.parent;
    s.shortcut = menu.shortcut;
    s.checked = menu.checked;
    return s;
}

bool rowsAre(std::span<const ControlSpec> table, std::span<const RowKey> keys) {
    return std::equal(table.begin(), table.end(), keys.begin(), keys.end(),
                      [](const ControlSpec& row, const RowKey& key) {
                          return row.name == key.name && row.index == key.index;
                      });
}

}  // namespace forms
