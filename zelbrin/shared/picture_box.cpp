/*
 * Shows and hides the picture-name box and its caption together, so neither is left on screen
 * alone.
 */
#include "zelbrin/shared/picture_box.h"

#include "common/forms/controls.h"
#include "common/forms/desktop.h"

namespace zelbrin {

void PictureNameBox::show(forms::Desktop& desktop) {
    haikei_.show();
    caption_.show();
    desktop.setFocus(haikei_);
}

void PictureNameBox::hide() {
    haikei_.hide();
    caption_.hide();
}

void PictureNameBox::keyPress(int keyCode) {
    if (keyCode == forms::kEnterKey)
        hide();
}

}  // namespace zelbrin
