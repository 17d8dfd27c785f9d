#pragma once

#include <cstdint>
#include <optional>

#include "common/colour.h"

class RecordReader;

namespace zelbrin {

// The window back colour and the caption text colour, shared by the results and card windows.
inline constexpr char kColourOptionsFile[] = "ropt.txt";
// Two numbers: a larger file counts as one that cannot be read, and is kept as a backup.
inline constexpr std::uintmax_t kColourOptionsCap = 64u << 10;

// A colour read from a file: 0 when the item is missing, nothing (the colour stays as it is)
// when the item is not a number or not a colour a window can show.
struct ColourOptions {
    std::optional<BasicColour> back;
    std::optional<BasicColour> text;
};

ColourOptions readColourOptions();

// One record of the two colours, replacing the file. False when it could not be written;
// the colour commands go on without a word, and an old file kept as a backup is not told.
bool writeColourOptions(BasicColour back, BasicColour text);

// The next item of a file as a colour, by the rule above.
std::optional<BasicColour> readColourItem(RecordReader& reader);

// 0x00000000..0x00FFFFFF, or one of the desktop colours the windows can resolve.
bool isShowableColour(std::int64_t value);

}  // namespace zelbrin
