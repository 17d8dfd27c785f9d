/*
 * Checks a record by reading it item by item as a shape string directs, which uses up the reader.
 */
#include "common/recovery/record_shape.h"

#include "common/record_file.h"

namespace recovery {

namespace {

bool reads(RecordReader& reader, std::string_view shape) {
    for (char item : shape) {
        const bool read = item == 's'   ? reader.readInt16().has_value()
                          : item == 'l' ? reader.readInt32().has_value()
                                        : reader.readText().has_value();
        if (!read)
            return false;
    }
    return true;
}

}  // namespace

bool readsAs(RecordReader& reader, std::string_view shape) {
    return reads(reader, shape) && reader.atEnd();
}

// With shape "ts" and extra "l", a text and a 16-bit integer pass, alone or followed by one 32-bit
// integer.
bool readsAs(RecordReader& reader, std::string_view shape, std::string_view extra) {
    return reads(reader, shape) && (reader.atEnd() || readsAs(reader, extra));
}

}  // namespace recovery
