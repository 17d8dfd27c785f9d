#include "zelbrin/card/form3.h"

namespace zelbrin {

Form3::Form3(forms::Desktop& desktop, forms::Window& launcher)
    : forms::Window(desktop, layoutRow("Form3")), launcher_(launcher) {
    mnuhtm.Click = [this] { WriteCardPage(); };
    mnuback2.Click = [this] { BackToLauncher(); };
}

void Form3::BackToLauncher() {
    // 1
    close();
    // 2
    launcher_.show();
}

}  // namespace zelbrin
