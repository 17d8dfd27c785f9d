#include "common/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace cp932 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Single bytes Windows accepts but iconv rejects: 0x80, 0xA0 and 0xFD..0xFF.
constexpr char32_t kPrivateA0 = 0xF8F0;
constexpr char32_t kPrivateFD = 0xF8F1;

class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Appends the conversion of the longest convertible start of `in` to `out` and returns
    // the number of bytes used; stops at the first sequence it cannot convert.
    std::size_t convertRun(std::string_view in, std::string& out) {
        if (!ok())
            return copyAscii(in, out);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // Slices and a buffer of fixed size: the work of each call stays bounded however
        // many bad sequences split the text into runs.
        constexpr std::size_t kSlice = 4096;
        char buffer[4 * kSlice];
        std::size_t used = 0;
        while (used < in.size()) {
            const std::size_t slice = std::min(in.size() - used, kSlice);
            char* inp = const_cast<char*>(in.data() + used);
            std::size_t inLeft = slice;
            char* outp = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(cd_, &inp, &inLeft, &outp, &outLeft);
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(outp - buffer));
            used += slice - inLeft;
            if (result != static_cast<std::size_t>(-1) || error == E2BIG)
                continue;
            // A character cut by the end of the slice is read whole with the next one.
            if (error == EINVAL && inLeft < slice && used + inLeft < in.size())
                continue;
            break;
        }
        return used;
    }

  private:
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    static std::size_t copyAscii(std::string_view in, std::string& out) {
        std::size_t n = 0;
        while (n < in.size() && static_cast<unsigned char>(in[n]) < 0x80)
            ++n;
        out.append(in.substr(0, n));
        return n;
    }

    iconv_t cd_;
};

Converter& decoder() {
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

Converter& encoder() {
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

void appendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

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
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        pos += decoder().convertRun(bytes.substr(pos), out);
        if (pos >= bytes.size())
            break;
        const auto b = static_cast<unsigned char>(bytes[pos]);
        if (b == 0x80) {
            appendUtf8(0x80, out);
        } else if (b == 0xA0) {
            appendUtf8(kPrivateA0, out);
        } else if (b >= 0xFD) {
            appendUtf8(kPrivateFD + (b - 0xFD), out);
        } else {
            appendUtf8(kReplacement, out);
            // An ASCII byte after a bad lead byte is read again on its own, so a quote,
            // comma or line end is never swallowed.
            if (isLeadByte(b) && pos + 1 < bytes.size()) {
                const auto next = static_cast<unsigned char>(bytes[pos + 1]);
                if (next >= 0x80 && isTrailByte(next))
                    ++pos;
            }
        }
        ++pos;
    }
    return out;
}

std::string encode(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        pos += encoder().convertRun(utf8.substr(pos), out);
        if (pos >= utf8.size())
            break;
        char32_t cp = 0;
        const std::size_t length = decodeUtf8(utf8.substr(pos), cp);
        if (length == 0) {
            out += '?';
        } else if (cp == 0x80) {
            out += '\x80';
        } else if (cp == kPrivateA0) {
            out += '\xA0';
        } else if (cp >= kPrivateFD && cp <= kPrivateFD + 2) {
            out += static_cast<char>(0xFD + (cp - kPrivateFD));
        } else {
            out += '?';
        }
        pos += length > 0 ? length : 1;
    }
    return out;
}

bool canHold(char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return false;
    std::string utf8;
    appendUtf8(codePoint, utf8);
    return canHold(utf8);
}

// Held means it reads back as the same text: iconv writes a few characters as a neighbour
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
