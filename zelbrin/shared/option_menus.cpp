/*
 * Gives two menu entries handlers that keep them opposite; the entries and the option are captured
 * by reference and must outlive those handlers.
 */
#include "zelbrin/shared/option_menus.h"

#include "common/forms/controls.h"

namespace zelbrin {

void wireOptionPair(forms::MenuItem& on, forms::MenuItem& off, std::int16_t& option) {
    on.Click = [&on, &off, &option] {
        on.setChecked(true);
        off.setChecked(false);
        option = -1;
    };
    off.Click = [&on, &off, &option] {
        on.setChecked(false);
        off.setChecked(true);
        option = 0;
    };
}

}  // namespace zelbrin
