#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/record_file.h"

// A record format as a table of fields, read and written in the table's order. Each field names
// where its value is written from, where it is read into, and its rule: the kind of item, its
// letter in the record's shape, and what it reads as when the record lacks it or it does not
// convert.
namespace record_fields {

template <class Written, class Loaded>
struct Field {
    void (*write)(const Written& from, Record& record);
    void (*read)(RecordReader& reader, Loaded& into);
    char letter;  // 't' a text, 's' a 16-bit integer, 'l' a 32-bit integer
};

// A text; missing, it reads as empty.
struct Text {
    static constexpr char letter = 't';
    static RecordItem write(const std::string& value) { return value; }
    static std::string read(RecordReader& reader) { return reader.readText().value_or(""); }
};

// An item read as it is, or nothing when missing or of another kind.
template <class T>
struct Kept;
template <>
struct Kept<std::string> {
    static constexpr char letter = 't';
    static RecordItem write(const std::string& value) { return value; }
    static std::optional<std::string> read(RecordReader& reader) { return reader.readText(); }
};
template <>
struct Kept<std::int16_t> {
    static constexpr char letter = 's';
    static RecordItem write(std::int16_t value) { return value; }
    static std::optional<std::int16_t> read(RecordReader& reader) { return reader.readInt16(); }
};
template <>
struct Kept<std::int32_t> {
    static constexpr char letter = 'l';
    static RecordItem write(std::int32_t value) { return value; }
    static std::optional<std::int32_t> read(RecordReader& reader) { return reader.readInt32(); }
};

template <class Member>
struct MemberOf;
template <class Class, class Type>
struct MemberOf<Type Class::*> {
    using Owner = Class;
};
template <auto member>
using OwnerOf = typename MemberOf<decltype(member)>::Owner;

// The field written from `written` and read into `loaded` by `Rule`.
template <class Rule, auto written, auto loaded>
constexpr Field<OwnerOf<written>, OwnerOf<loaded>> field() {
    using Written = OwnerOf<written>;
    using Loaded = OwnerOf<loaded>;
    return {
        [](const Written& from, Record& record) { record.push_back(Rule::write(from.*written)); },
        [](RecordReader& reader, Loaded& into) { into.*loaded = Rule::read(reader); },
        Rule::letter};
}

template <class Written, class Loaded, std::size_t N>
void write(const std::array<Field<Written, Loaded>, N>& fields, const Written& from,
           Record& record) {
    for (const auto& field : fields)
        field.write(from, record);
}

template <class Written, class Loaded, std::size_t N>
void read(const std::array<Field<Written, Loaded>, N>& fields, RecordReader& reader, Loaded& into) {
    for (const auto& field : fields)
        field.read(reader, into);
}

// The fields' letters in order, as recovery::readsAs takes them.
template <class Written, class Loaded, std::size_t N>
std::string shape(const std::array<Field<Written, Loaded>, N>& fields) {
    std::string letters;
    for (const auto& field : fields)
        letters += field.letter;
    return letters;
}

}  // namespace record_fields
