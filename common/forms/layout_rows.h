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

    // How many rows carry the name: the elements of a control array.
    consteval std::size_t count(std::string_view name) const {
        std::size_t n = 0;
        for (const RowKey& key : keys)
            n += key.name == name;
        return n;
    }
};

// A row of the layout table `rows` describes, named where it is compiled.
template <const auto& rows>
struct RowOf {
    consteval RowOf(const char* name, int index = -1) : at(rows.at(name, index)) {}
    std::size_t at;
};

// Whether the table's rows are the keys, one for one and in order.
bool rowsAre(std::span<const ControlSpec> table, std::span<const RowKey> keys);

}  // namespace forms
