#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "common/forms/control.h"

namespace forms {

// Which row of a layout table is which: its name and its index in a control array (-1 when
// not one).
struct RowKey {
    std::string_view name;
    int index = -1;
};

// The keys of a layout table's rows, in the table's order. A window finds its rows here while
// it is compiled, so that a name the table lacks does not build.
template <std::size_t N>
struct LayoutRows {
    std::array<RowKey, N> keys;

    consteval std::size_t at(std::string_view name, int index = -1) const {
        for (std::size_t i = 0; i < N; ++i)
            if (keys[i].name == name && keys[i].index == index)
                return i;
        throw "the layout table has no such row";
    }

    // How many rows carry the name and an index: the elements of a control array.
    consteval std::size_t count(std::string_view name) const {
        std::size_t n = 0;
        for (const RowKey& key : keys)
            n += key.name == name && key.index >= 0;
        return n;
    }
};

// The keys that `fill` names, in its order: `fill` is called with a function `row(name,
// index = -1)` and calls it once for each row, so that loops write the rows of an array.
template <auto fill>
consteval auto rowsFrom() {
    constexpr std::size_t n = [] {
        std::size_t rows = 0;
        fill([&rows](std::string_view, int = -1) { ++rows; });
        return rows;
    }();
    LayoutRows<n> rows{};
    std::size_t at = 0;
    fill([&](std::string_view name, int index = -1) { rows.keys[at++] = {name, index}; });
    return rows;
}

// A row of the layout table `rows` describes, named where it is compiled.
template <const auto& rows>
struct RowOf {
    consteval RowOf(const char* name, int index = -1) : at(rows.at(name, index)) {}
    std::size_t at;
};

// The rows of a layout table that make one control array.
struct ArrayRows {
    std::span<const ControlSpec> table;
    std::string_view name;
};

// A control array of the layout table `rows` describes, named where it is compiled.
template <const auto& rows>
struct ArrayOf {
    consteval ArrayOf(const char* name) : name(name) {
        if (rows.count(name) == 0)
            throw "the layout table has no such control array";
    }
    std::string_view name;
};

// A window's layout table and the keys of its rows: `Layout::row("Text1")` and
// `Layout::array("Label1")` name them where the window is compiled.
template <const auto& rows, std::span<const ControlSpec> (*table)()>
struct Layout {
    static const ControlSpec& row(RowOf<rows> key) { return table()[key.at]; }
    static ArrayRows array(ArrayOf<rows> key) { return {table(), key.name}; }
};

// A menu entry of a layout table, written where the table's keys can be taken from it while
// compiling. `parent` names the menu it belongs to, empty for one on the menu bar.
struct MenuRow {
    std::string_view name, caption, parent = {}, shortcut = {};
    bool checked = false;
};

// The layout row of the menu entry.
ControlSpec menuRow(const MenuRow& menu);

}  // namespace forms
