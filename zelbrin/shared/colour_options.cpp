/*
 * Reads and writes the stored colour pair, letting through only values that isShowableColour
 * accepts.
 */
#include "zelbrin/shared/colour_options.h"

#include "common/record_file.h"

namespace zelbrin {

namespace {
constexpr BasicColour kLastPlainColour = 0x00FFFFFF;
}  // namespace

bool isShowableColour(std::int64_t value) {
    // Checked at 64 bits, before the cast could turn an out-of-range number into a valid colour.
    if (value < 0 || value > 0xFFFFFFFF)
        return false;
    const auto colour = static_cast<BasicColour>(value);
    return colour <= kLastPlainColour || isDesktopColour(colour);
}

std::optional<BasicColour> readColourItem(RecordReader& reader) {
    if (reader.atEnd())
        return kBlack;
    const std::optional<std::int32_t> value = reader.readInt32();
    if (!value)
        return std::nullopt;
    // Colours are stored as signed numbers, so one with the top bit set reads back negative:
    // -2147483643 becomes 0x80000005 again.
    const auto bits = static_cast<BasicColour>(*value);
    if (!isShowableColour(bits))
        return std::nullopt;
    return bits;
}

ColourOptions readColourOptions() {
    auto reader = RecordReader::open(kColourOptionsFile, kColourOptionsCap);
    if (!reader)
        return {kBlack, kBlack};
    ColourOptions options;
    // Back before text, the order writeColourOptions stores them in.
    options.back = readColourItem(*reader);
    options.text = readColourItem(*reader);
    return options;
}

bool writeColourOptions(BasicColour back, BasicColour text) {
    return writeRecordFile(kColourOptionsFile,
                           {{static_cast<std::int32_t>(back), static_cast<std::int32_t>(text)}},
                           kColourOptionsCap);
}

}  // namespace zelbrin
