/*
 * Turns a sheet into one flat record and back, driven by a table of header fields and a table of
 * row fields. Writing, reading and the shape string walk the same tables in the same order, so a
 * field added to a table reaches all three. The two colours are outside the tables and come last
 * each time.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/colour.h"
#include "common/record_fields.h"
#include "zelbrin/shared/colour_options.h"
#include "zelbrin/shared/sheet_items.h"

namespace zelbrin {

// The rules of a sheet file's items, beside record_fields::Text.
struct MarkRule {
    static constexpr char letter = 's';
    static RecordItem write(int mark) { return static_cast<std::int16_t>(mark); }
    static std::optional<int> read(RecordReader& reader) { return readMarkItem(reader); }
};
struct ColourRule {
    static constexpr char letter = 'l';
    static RecordItem write(BasicColour colour) { return static_cast<std::int32_t>(colour); }
    static std::optional<BasicColour> read(RecordReader& reader) { return readColourItem(reader); }
};

// A sheet file, one record: the header's fields, the fields of each bout row in ascending
// order, then the window back colour and the caption text colour. `Loaded` holds what was read,
// with members `back` and `text` for the two colours.
template <class Sheet, class Loaded, class Row, class LoadedRow, std::size_t Bouts,
          std::size_t HeaderFields, std::size_t RowFields>
struct SheetFormat {
    std::array<record_fields::Field<Sheet, Loaded>, HeaderFields> header;
    // The row count is part of both array types, so the rows written and the rows loaded cannot
    // differ in number.
    std::array<Row, Bouts> Sheet::*rows;
    std::array<LoadedRow, Bouts> Loaded::*loadedRows;
    std::array<record_fields::Field<Row, LoadedRow>, RowFields> row;

    Record write(const Sheet& sheet, BasicColour back, BasicColour text) const {
        Record record;
        // The 2 is for the colours: 5 header fields, 12 bouts and 7 row fields make 5 + 84 + 2 =
        // 91 items.
        record.reserve(HeaderFields + Bouts * RowFields + 2);
        record_fields::write(header, sheet, record);
        for (const Row& bout : sheet.*rows)
            record_fields::write(row, bout, record);
        record.push_back(ColourRule::write(back));
        record.push_back(ColourRule::write(text));
        return record;
    }

    // Items carry no names, so each is known only by its place and the steps must mirror write.
    // When the file ends early, marks and colours still to come read as 0.
    Loaded read(RecordReader& reader) const {
        Loaded loaded;
        record_fields::read(header, reader, loaded);
        for (LoadedRow& bout : loaded.*loadedRows)
            record_fields::read(row, reader, bout);
        loaded.back = ColourRule::read(reader);
        loaded.text = ColourRule::read(reader);
        return loaded;
    }

    // One letter per item in file order: a header shape H, a row shape R and 3 bouts give HRRRll.
    std::string shape() const {
        std::string letters = record_fields::shape(header);
        for (std::size_t i = 0; i < Bouts; ++i)
            letters += record_fields::shape(row);
        return letters + ColourRule::letter + ColourRule::letter;
    }
};

// Lets the compiler work out the seven template arguments from the tables and member pointers.
template <class Sheet, class Loaded, class Row, class LoadedRow, std::size_t Bouts,
          std::size_t HeaderFields, std::size_t RowFields>
constexpr auto sheetFormat(
    const std::array<record_fields::Field<Sheet, Loaded>, HeaderFields>& header,
    std::array<Row, Bouts> Sheet::*rows, std::array<LoadedRow, Bouts> Loaded::*loadedRows,
    const std::array<record_fields::Field<Row, LoadedRow>, RowFields>& row) {
    return SheetFormat<Sheet, Loaded, Row, LoadedRow, Bouts, HeaderFields, RowFields>{
        header, rows, loadedRows, row};
}

}  // namespace zelbrin
