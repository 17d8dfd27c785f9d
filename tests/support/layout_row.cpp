/*
 * Finds one row of a test's layout table by name and index, and compares a whole table with a list
 * of row keys, wording the first difference for the test's report.
 */
#include "tests/support/layout_row.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

// The first match wins. The reference points into the caller's table, so it lasts no longer than
// that table's storage.
const forms::ControlSpec& specOf(std::span<const forms::ControlSpec> table, const std::string& name,
                                 int index) {
    for (const forms::ControlSpec& s : table)
        if (s.name == name && s.index == index)
            return s;
    std::cerr << "layout table has no control " << name << "(" << index << ")\n";
    std::abort();
}

testing::AssertionResult rowsAre(std::span<const forms::ControlSpec> table,
                                 std::span<const forms::RowKey> keys) {
    const auto row = [](std::string_view name, int index) {
        return std::string(name) + (index < 0 ? "" : "(" + std::to_string(index) + ")");
    };
    // Running to the longer length catches a missing or extra row: with 3 rows and 4 keys, i = 3
    // compares "none" with the last key and fails.
    for (std::size_t i = 0; i < std::max(table.size(), keys.size()); ++i) {
        const std::string inTable = i < table.size() ? row(table[i].name, table[i].index) : "none";
        const std::string inKeys = i < keys.size() ? row(keys[i].name, keys[i].index) : "none";
        if (inTable != inKeys)
            return testing::AssertionFailure() << "row " << i << " is " << inTable
                                               << " in the table, " << inKeys << " in the keys";
    }
    return testing::AssertionSuccess();
}
