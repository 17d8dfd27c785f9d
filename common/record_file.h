#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/safe_file.h"

// Comma-delimited record files: quoted texts, bare integers, CR LF after each record,
// code page 932 on disk.

using RecordItem = std::variant<std::string, std::int16_t, std::int32_t>;
using Record = std::vector<RecordItem>;

// One record as UTF-8 text, CR LF included.
std::string formatRecord(const Record& record);

// How a write of a record file went.
struct RecordWrite {
    bool written = false;
    // Where the old file was kept, when it could not be read; empty when it was not moved.
    std::string keptAs;
    explicit operator bool() const { return written; }
};

// Writes the records as the whole file (code page 932, safe replace). An old file that could
// not be read, when it was last read or now under `cap`, is never replaced: it is kept first
// (keepAsBackup), and a write cannot go on without that.
RecordWrite replaceRecordFile(const std::string& name, const std::vector<Record>& records,
                              std::uintmax_t cap);

// The same for a writer that tells nothing of a kept file: true when written.
bool writeRecordFile(const std::string& name, const std::vector<Record>& records,
                     std::uintmax_t cap = kMaxReadSize);

// A file that was read but that its reader cannot take whole (too many items, say) counts as a
// file that could not be read, until it is written.
void countAsUnreadable(const std::string& name);

// Reads items one at a time, whatever lines they stand on.
class RecordReader {
  public:
    explicit RecordReader(std::string utf8Text);

    // A missing file gives nothing, and so does one that cannot be read: not a regular file,
    // unreadable, or larger than `cap`, the cap of its file kind.
    static std::optional<RecordReader> open(const std::string& name,
                                            std::uintmax_t cap = kMaxReadSize);

    // True when no item is left.
    bool atEnd() const;

    // Each read consumes one item; nothing when past the end or when it does not convert.
    std::optional<std::string> readText();
    std::optional<std::int16_t> readInt16();
    std::optional<std::int32_t> readInt32();

  private:
    std::optional<std::string> nextItem(bool& quoted);

    std::string text_;
    std::size_t pos_ = 0;
};
