#pragma once

#include <cstdint>

namespace forms {
class MenuItem;
}

namespace zelbrin {

// Two menu entries that act as radio items over one page option: choosing `on` checks it,
// unchecks `off` and sets the option to -1; choosing `off` does the opposite and sets 0.
void wireOptionPair(forms::MenuItem& on, forms::MenuItem& off, std::int16_t& option);

}  // namespace zelbrin
