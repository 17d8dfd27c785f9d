#pragma once

#include <cstdlib>
#include <iostream>
#include <memory>
#include <span>
#include <vector>

#include "common/forms/control.h"
#include "common/forms/layout_rows.h"

namespace forms {

class Window;

// The elements of a control array, one for each row of a layout table that carries the
// array's name, made in the table's order. Indexes may have gaps.
template <class T>
class ControlArray {
  public:
    ControlArray(Window* window, ArrayRows rows) {
        for (const ControlSpec& row : rows.table)
            if (row.name == rows.name && row.index >= 0)
                elements_.push_back(std::make_unique<T>(window, row));
    }

    // Aborts for an index the table lacks, which only a mistyped handler can ask for.
    T& operator()(int index) const {
        if (T* element = find(index))
            return *element;
        std::cerr << "control array has no element " << index << "\n";
        std::abort();
    }

    T* find(int index) const {
        for (const auto& element : elements_)
            if (element->index() == index)
                return element.get();
        return nullptr;
    }

    // Every element, in the order they were made.
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (const auto& element : elements_)
            out.push_back(element.get());
        return out;
    }

    int size() const { return static_cast<int>(elements_.size()); }

  private:
    std::vector<std::unique_ptr<T>> elements_;
};

}  // namespace forms
