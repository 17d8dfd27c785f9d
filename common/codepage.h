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

// The character a box keeps for one that is typed or pasted: the character itself when code
// page 932 holds it; for a character that input methods type in place of one code page 932
// holds (U+301C for U+FF5E at 0x8160, U+2212 for U+FF0D, ...), that one; 0 when code page
// 932 cannot hold it at all.
char32_t heldAs(char32_t codePoint);

}  // namespace cp932
