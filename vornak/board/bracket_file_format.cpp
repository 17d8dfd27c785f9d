/*
 * Turns a bracket's marks, captions and title into one record and back, and a title into a file
 * name and back. Writing and reading must keep the same item order, because the record carries no
 * names.
 */
#include "vornak/board/bracket_file_format.h"

#include <algorithm>
#include <cctype>

namespace vornak {

namespace {

constexpr std::string_view kPrefix = "%";
constexpr std::string_view kSuffix = ".txt";

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    // Without this test, a text shorter than the suffix would make the subtraction below point
    // before its start.
    if (text.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - suffix.size(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::string bracketFileName(const std::string& title) {
    return std::string(kPrefix) + title + std::string(kSuffix);
}

std::string titleFromFileName(std::string_view name) {
    // Prefix and suffix are taken off independently, and the suffix in either case: "%A.TXT" and
    // "A.txt" both give "A".
    if (name.starts_with(kPrefix))
        name.remove_prefix(kPrefix.size());
    if (endsWithIgnoringCase(name, kSuffix))
        name.remove_suffix(kSuffix.size());
    return std::string(name);
}

Record bracketRecord(const BracketContents& contents) {
    std::string markText;
    for (bool marked : contents.marks)
        markText += marked ? '1' : '0';
    Record record{markText};
    for (const std::string& caption : contents.captions)
        record.emplace_back(caption);
    record.emplace_back(contents.title.value_or(std::string()));
    return record;
}

BracketContents readBracket(RecordReader& reader) {
    BracketContents contents;
    const std::string markText = reader.readText().value_or(std::string());
    // Mark k is the k-th character, however many bytes the characters before it take.
    std::size_t k = 0;
    for (std::size_t i = 0; i < markText.size() && k < contents.marks.size(); ++i) {
        const auto byte = static_cast<unsigned char>(markText[i]);
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped. A text of "1", a
        // three-byte character and "1" therefore sets marks 1 and 3, not 1 and 5.
        if ((byte & 0xC0) != 0x80)
            contents.marks[k++] = byte == '1';
    }
    for (std::string& caption : contents.captions)
        caption = reader.readText().value_or(std::string());
    contents.title = reader.readText();
    return contents;
}

}  // namespace vornak
