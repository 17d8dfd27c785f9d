#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

class RecordReader;

namespace forms {
class CheckBox;
class TextBox;
}  // namespace forms

namespace zelbrin {

// Items of a sheet file as its load reads them.

// A champion mark: 0 clear, 1 set, 2 greyed. One the file does not hold reads as 0; any other
// number, or an item that is not a number, gives nothing and the mark keeps its state.
std::optional<int> readMarkItem(RecordReader& reader);

// A loaded item on screen: a text into its box; a mark only when one was read, and its Click
// keeps the champion highlight.
void showItem(forms::TextBox& box, const std::string& text);
void showItem(forms::CheckBox& mark, const std::optional<int>& value);

// Each loaded item into its control, in the order given, which is the file's.
template <class... Controls, class... Items>
void showItems(std::tuple<Controls&...> controls, std::tuple<const Items&...> items) {
    static_assert(sizeof...(Controls) == sizeof...(Items));
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (showItem(std::get<I>(controls), std::get<I>(items)), ...);
    }
    (std::index_sequence_for<Controls...>{});
}

}  // namespace zelbrin
