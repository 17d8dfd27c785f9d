#include "tests/support/layout_row.h"

#include <cstdlib>
#include <iostream>

const forms::ControlSpec& specOf(std::span<const forms::ControlSpec> table, const std::string& name,
                                 int index) {
    for (const forms::ControlSpec& s : table)
        if (s.name == name && s.index == index)
            return s;
    std::cerr << "layout table has no control " << name << "(" << index << ")\n";
    std::abort();
}
