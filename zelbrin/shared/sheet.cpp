/*
 * Resets a window's input by walking its controls; dynamic_cast yields null for other kinds, so
 * labels and buttons are passed over.
 */
#include "zelbrin/shared/sheet.h"

#include "common/forms/controls.h"
#include "common/forms/window.h"

namespace zelbrin {

void clearTextBoxes(forms::Window& window) {
    for (forms::Control* c : window.controls())
        if (auto* box = dynamic_cast<forms::TextBox*>(c)) {
            box->setText("");
            box->setBackColour(kWhite);
        }
}

void clearCheckBoxes(forms::Window& window) {
    for (forms::Control* c : window.controls())
        if (auto* mark = dynamic_cast<forms::CheckBox*>(c))
            mark->setValue(0);
}

}  // namespace zelbrin
