/*
 * Builds the layout row of a menu entry by copying the entry's fields over a placed row.
 */
#include "common/forms/layout_rows.h"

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

}  // namespace forms
