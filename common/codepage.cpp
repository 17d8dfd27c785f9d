#include "common/codepage.h"

#include <cstdint>
#include <iterator>
#include <vector>

#include "common/codepage/table.h"

namespace cp932 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr std::uint16_t kNotWritten = 0xFFFF;

// The byte or pair of every character of the Basic Multilingual Plane, kNotWritten for those
// not written.
const std::vector<std::uint16_t>& bmpCodes() {
    static const std::vector<std::uint16_t> codes = [] {
        std::vector<std::uint16_t> all(0x10000, kNotWritten);
        for (unsigned i = 0; i < table::kEncodeCount; ++i)
            all[table::kEncodeFrom[i]] = table::kEncodeTo[i];
        return all;
    }();
    return codes;
}

char16_t pairAt(unsigned char lead, unsigned char trail) {
    const unsigned row = table::kLeadRow[lead];
    if (row == 0 || trail < table::kFirstTrail || trail > table::kLastTrail)
        return table::kNone;
    return table::kPairs[row - 1][trail - table::kFirstTrail];
}

// Writes the UTF-8 of `cp` at `at` and returns the end.
char* putUtf8(char32_t cp, char* at) {
    if (cp < 0x80) {
        *at++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *at++ = static_cast<char>(0xC0 | (cp >> 6));
        *at++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *at++ = static_cast<char>(0xE0 | (cp >> 12));
        *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *at++ = static_cast<char>(0xF0 | (cp >> 18));
        *at++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return at;
}

// Gathers the output in a small buffer, so that a character is not an append of its own.
class Output {
  public:
    explicit Output(std::size_t expected) { text_.reserve(expected); }

    // Room for one character of up to four bytes; `advance` takes its end.
    char* room() {
        if (std::end(buffer_) - at_ < 4)
            flush();
        return at_;
    }
    void advance(char* end) { at_ = end; }

    std::string take() {
        flush();
        return std::move(text_);
    }

  private:
    void flush() {
        text_.append(buffer_, at_);
        at_ = buffer_;
    }

    std::string text_;
    char buffer_[4096];
    char* at_ = buffer_;
};

// The code point starting at `s`, and its length; length 0 when the bytes are not UTF-8.
std::size_t decodeUtf8(std::string_view s, char32_t& cp) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    if (lead < 0xC2 || lead > 0xF4)
        return 0;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    cp = lead & (0x7F >> length);
    if (s.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

// What input methods type, and the character code page 932 reads back at its byte pair.
struct Neighbour {
    char32_t typed, held;
};
constexpr Neighbour kNeighbours[] = {
    {0x301C, 0xFF5E},  // 0x8160
    {0x2212, 0xFF0D},  // 0x817C
    {0x2016, 0x2225},  // 0x8161
    {0x00A2, 0xFFE0},  // 0x8191
    {0x00A3, 0xFFE1},  // 0x8192
    {0x00AC, 0xFFE2},  // 0x81CA
    {0x2014, 0x2015},  // 0x815C
};

bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool isTrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

}  // namespace

std::string decode(std::string_view bytes) {
    Output out(bytes.size() + bytes.size() / 2);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[pos]);
        if (const char16_t single = table::kSingle[b]; single != table::kNone) {
            out.advance(putUtf8(single, out.room()));
            ++pos;
            continue;
        }
        if (pos + 1 < bytes.size()) {
            const char16_t pair = pairAt(b, static_cast<unsigned char>(bytes[pos + 1]));
            if (pair != table::kNone) {
                out.advance(putUtf8(pair, out.room()));
                pos += 2;
                continue;
            }
        }
        out.advance(putUtf8(kReplacement, out.room()));
        // An ASCII byte after a bad lead byte is read again on its own, so a quote, comma or
        // line end is never swallowed.
        if (isLeadByte(b) && pos + 1 < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[pos + 1]);
            if (next >= 0x80 && isTrailByte(next))
                ++pos;
        }
        ++pos;
    }
    return out.take();
}

std::string encode(std::string_view utf8) {
    const std::vector<std::uint16_t>& codes = bmpCodes();
    Output out(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const std::size_t length = decodeUtf8(utf8.substr(pos), cp);
        pos += length > 0 ? length : 1;
        if (length > 0 && cp >= table::kDroppedFirst && cp <= table::kDroppedLast)
            continue;
        const std::uint16_t code = length > 0 && cp < codes.size() ? codes[cp] : kNotWritten;
        char* at = out.room();
        if (code == kNotWritten) {
            *at++ = '?';
        } else {
            if (code > 0xFF)
                *at++ = static_cast<char>(code >> 8);
            *at++ = static_cast<char>(code & 0xFF);
        }
        out.advance(at);
    }
    return out.take();
}

bool canHold(char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return false;
    char utf8[4];
    return canHold(std::string_view(utf8, putUtf8(codePoint, utf8)));
}

// Held means it reads back as the same text: a few characters are written as a neighbour
// (U+00A5 as 0x5C, which reads back as a backslash), and those do not count.
bool canHold(std::string_view utf8) {
    return decode(encode(utf8)) == utf8;
}

char32_t heldAs(char32_t codePoint) {
    for (const Neighbour& n : kNeighbours)
        if (n.typed == codePoint)
            return n.held;
    return canHold(codePoint) ? codePoint : 0;
}

}  // namespace cp932
