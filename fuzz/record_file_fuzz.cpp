// Reads arbitrary bytes as a record file; writes texts cut from them and reads them back.
#include <iconv.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/codepage.h"
#include "common/record_file.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// Asks iconv itself, so the check does not share code with the decoder.
bool isUtf8(std::string_view s) {
    static const iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(4 * s.size() + 4, '\0');
    char* in = const_cast<char*>(s.data());
    std::size_t inLeft = s.size();
    char* outp = out.data();
    std::size_t outLeft = out.size();
    return iconv(cd, &in, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1);
}

std::size_t readAllAsText(const std::string& text) {
    RecordReader reader(text);
    std::size_t count = 0;
    while (!reader.atEnd()) {
        check(reader.readText().has_value());
        ++count;
    }
    check(!reader.readText().has_value());
    return count;
}

std::size_t readAllAsNumbers(const std::string& text) {
    RecordReader reader(text);
    std::size_t count = 0;
    while (!reader.atEnd()) {
        if (count++ % 2 == 0) {
            reader.readInt32();
        } else {
            reader.readInt16();
        }
    }
    check(!reader.readInt32().has_value() && !reader.readInt16().has_value());
    return count;
}

// Texts without quotes, cut at 0x01, and two numbers survive the file format and the code page.
void checkRoundTrip(const std::string& text) {
    Record record;
    std::string current;
    for (char c : text) {
        if (c == '\x01') {
            record.emplace_back(current);
            current.clear();
        } else if (c != '"') {
            current += c;
        }
    }
    record.emplace_back(current);
    const std::size_t texts = record.size();
    const auto big = static_cast<std::int32_t>(text.size() * 2654435761u);
    const auto small = static_cast<std::int16_t>(big);
    record.emplace_back(big);
    record.emplace_back(small);

    RecordReader reader(cp932::decode(cp932::encode(formatRecord(record))));
    for (std::size_t i = 0; i < texts; ++i)
        check(reader.readText() == std::get<std::string>(record[i]));
    check(reader.readInt32() == big);
    check(reader.readInt16() == small);
    check(reader.atEnd());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = cp932::decode(bytes);
    check(isUtf8(text));
    check(readAllAsText(text) == readAllAsNumbers(text));

    // What the code page holds reads back unchanged after one more write.
    const std::string held = cp932::decode(cp932::encode(text));
    check(cp932::decode(cp932::encode(held)) == held);
    checkRoundTrip(held);
    return 0;
}
