#include "zelbrin/results/results_sheet.h"

#include "zelbrin/results/form1.h"
#include "zelbrin/results/form2.h"
#include "zelbrin/shared/sheet.h"

namespace zelbrin {

void ClearResultsSheet(Form1& first, Form2& second) {
    // 1, 2
    clearTextBoxes(first);
    clearTextBoxes(second);
    // 3, 4
    clearCheckBoxes(first);
    clearCheckBoxes(second);
}

}  // namespace zelbrin
