/*
 * Writes and reads comma-delimited record files, with UTF-8 in memory and code page 932 on disk. A
 * reader keeps one position in the decoded text and each read moves it on, so items must be asked
 * for in the order they were written. Reading and writing share a process-wide set of names:
 * RecordReader::open marks a file it could not read, and replaceRecordFile keeps a marked file as
 * a backup before it writes.
 */
#include "common/record_file.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <type_traits>

#include "common/codepage.h"

namespace {

constexpr std::string_view kBlank = " \r\n";

// The files whose last read found something that could not be read, by name.
std::set<std::string>& unreadFiles() {
    // Compared as plain strings, so reader and writer must spell a file's name the same way for
    // the mark to be found.
    static std::set<std::string> names;
    return names;
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::string_view trimSpaces(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// An optional minus and decimal digits that fit the type; nothing else.
template <typename Int>
std::optional<Int> parseInteger(std::string_view text) {
    text = trimSpaces(text);
    if (text.empty())
        return std::nullopt;
    Int value{};
    const char* end = text.data() + text.size();
    // from_chars reports a value out of range and stops at the first foreign character: "40000"
    // fails as a 16-bit integer, and "12x" fails because `ptr` stops short of the end.
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::string formatRecord(const Record& record) {
    std::string line;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i > 0)
            line += ',';
        std::visit(
            [&line](const auto& item) {
                // Texts are quoted with nothing inside them escaped, and numbers stand bare.
                if constexpr (std::is_same_v<std::decay_t<decltype(item)>, std::string>) {
                    line += '"';
                    line += item;
                    line += '"';
                } else {
                    line += std::to_string(item);
                }
            },
            record[i]);
    }
    line += "\r\n";
    return line;
}

RecordWrite replaceRecordFile(const std::string& name, const std::vector<Record>& records,
                              std::uintmax_t cap) {
    RecordWrite write;
    if (!fitsAsFileName(name))
        return write;
    const Readable old = readableAt(name, cap);
    // A missing file needs no backup, even if its name is still marked.
    if (old == Readable::No || (old == Readable::Yes && unreadFiles().count(name))) {
        std::optional<std::string> backup = keepAsBackup(name);
        if (!backup)
            return write;
        write.keptAs = std::move(*backup);
    }
    // Reached only when the old file is missing, was readable or has been kept, so the mark no
    // longer applies. It stays cleared even if the write below fails.
    unreadFiles().erase(name);
    std::string text;
    for (const auto& record : records)
        text += formatRecord(record);
    write.written = replaceFile(name, cp932::encode(text));
    return write;
}

bool writeRecordFile(const std::string& name, const std::vector<Record>& records,
                     std::uintmax_t cap) {
    return replaceRecordFile(name, records, cap).written;
}

void countAsUnreadable(const std::string& name) {
    unreadFiles().insert(name);
}

RecordReader::RecordReader(std::string utf8Text) : text_(std::move(utf8Text)) {}

std::optional<RecordReader> RecordReader::open(const std::string& name, std::uintmax_t cap) {
    auto bytes = readWholeFile(name, cap);
    if (!bytes) {
        if (readableAt(name, cap) == Readable::Missing)
            unreadFiles().erase(name);
        else
            countAsUnreadable(name);
        return std::nullopt;
    }
    unreadFiles().erase(name);
    return RecordReader(cp932::decode(*bytes));
}

bool RecordReader::atEnd() const {
    return text_.find_first_not_of(kBlank, pos_) == std::string::npos;
}

std::optional<std::string> RecordReader::readText() {
    bool quoted = false;
    return nextItem(quoted);
}

std::optional<std::int16_t> RecordReader::readInt16() {
    bool quoted = false;
    const auto item = nextItem(quoted);
    // The item is used up even when it does not convert. Quotes make no difference, so a quoted 12
    // reads as the number 12.
    return item ? parseInteger<std::int16_t>(*item) : std::nullopt;
}

std::optional<std::int32_t> RecordReader::readInt32() {
    bool quoted = false;
    const auto item = nextItem(quoted);
    return item ? parseInteger<std::int32_t>(*item) : std::nullopt;
}

std::optional<std::string> RecordReader::nextItem(bool& quoted) {
    const std::size_t start = text_.find_first_not_of(kBlank, pos_);
    if (start == std::string::npos) {
        pos_ = text_.size();
        return std::nullopt;
    }
    std::string value;
    quoted = text_[start] == '"';
    if (quoted) {
        // Only a quote followed by spaces and then a comma, a line end or the end of the text
        // closes the item; any other quote is part of the text.
        std::size_t close = start;
        std::size_t after = text_.size();
        for (;;) {
            close = text_.find('"', close + 1);
            if (close == std::string::npos)
                break;
            // npos is the largest size, so min turns "only spaces left" into the end of the text.
            after = std::min(text_.find_first_not_of(' ', close + 1), text_.size());
            if (after == text_.size() || text_[after] == ',' || isLineEnd(text_[after]))
                break;
        }
        // A text that is never closed takes everything up to the end of the file.
        if (close == std::string::npos) {
            value = text_.substr(start + 1);
            pos_ = text_.size();
            return value;
        }
        // For "a"b" ,5 the quote before b is passed over, the one before the space closes, the
        // value is a"b and `after` stands on the comma.
        value = text_.substr(start + 1, close - start - 1);
        pos_ = after;
    } else {
        // Two commas in a row give an empty text, not a missing item; the integer reads turn it
        // into nothing.
        pos_ = std::min(text_.find_first_of(",\r\n", start), text_.size());
        value = trimSpaces(std::string_view(text_).substr(start, pos_ - start));
    }
    // A line end needs no skipping: the next read passes over it like a blank.
    if (pos_ < text_.size() && text_[pos_] == ',')
        ++pos_;
    return value;
}
