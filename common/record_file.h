#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Comma-delimited record files: quoted texts, bare integers, CR LF after each record,
// code page 932 on disk.

using RecordItem = std::variant<std::string, std::int16_t, std::int32_t>;
using Record = std::vector<RecordItem>;

// One record as UTF-8 text, CR LF included.
std::string formatRecord(const Record& record);

// Writes the records as the whole file (code page 932, safe replace). False when it could not.
bool writeRecordFile(const std::string& name, const std::vector<Record>& records);

// Reads items one at a time, whatever lines they stand on.
class RecordReader {
  public:
    explicit RecordReader(std::string utf8Text);

    // A missing or unreadable file gives nothing.
    static std::optional<RecordReader> open(const std::string& name);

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
