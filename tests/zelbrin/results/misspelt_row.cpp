// Compiled, never linked, by the ctest cases layout_rows.* of this folder's CMakeLists.txt: it
// builds with ROW and ARRAY as the results window names them, and must not build with a name or
// an index its layout table lacks.
#include "zelbrin/results/results_layout.h"

using Layout = forms::Layout<zelbrin::kResultsRows1, zelbrin::resultsLayout1>;

const forms::ControlSpec& row() {
    return Layout::row(ROW);
}

forms::ArrayRows array() {
    return Layout::array(ARRAY);
}
