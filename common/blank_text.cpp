/*
 * Strips ASCII and ideographic spaces from the front until nothing is left or another character
 * stops it; empty text is blank.
 */
#include "common/blank_text.h"

namespace {
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
}

bool isBlank(std::string_view utf8) {
    while (!utf8.empty()) {
        if (utf8.front() == ' ')
            utf8.remove_prefix(1);
        else if (utf8.starts_with(kIdeographicSpace))
            utf8.remove_prefix(kIdeographicSpace.size());
        else
            return false;
    }
    return true;
}
