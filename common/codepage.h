#pragma once

#include <string>
#include <string_view>

// Windows code page 932 on disk, UTF-8 in memory.
namespace cp932 {

// Never fails: a sequence that cannot be decoded becomes U+FFFD and decoding goes on.
std::string decode(std::string_view bytes);

// Never fails: a character code page 932 cannot hold is written as '?'.
std::string encode(std::string_view utf8);

// True when code page 932 can hold the character / every character of the text, so that it
// reads back unchanged. U+00A5 is written as 0x5C but reads back as a backslash: not held.
bool canHold(char32_t codePoint);
bool canHold(std::string_view utf8);

}  // namespace cp932
