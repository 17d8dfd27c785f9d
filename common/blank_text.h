#pragma once

#include <string_view>

// Empty, or nothing but ASCII spaces and ideographic spaces (U+3000), which Japanese input
// methods type and which look just as empty.
bool isBlank(std::string_view utf8);
