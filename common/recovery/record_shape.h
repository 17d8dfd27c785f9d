#pragma once

#include <string_view>

class RecordReader;

namespace recovery {

// Whether the reader holds exactly these items, one letter each: 't' a text, 's' a 16-bit
// integer, 'l' a 32-bit integer. A file cut short, or one with an item too many, is not whole.
bool readsAs(RecordReader& reader, std::string_view shape);
// As readsAs, or these items and then exactly `extra`: what a copy adds after its window's own
// record.
bool readsAs(RecordReader& reader, std::string_view shape, std::string_view extra);

}  // namespace recovery
