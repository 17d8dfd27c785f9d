#pragma once

namespace forms {
class Window;
}

namespace zelbrin {

// Every text box of the window empty and white.
void clearTextBoxes(forms::Window& window);
// Every check box of the window clear.
void clearCheckBoxes(forms::Window& window);

}  // namespace zelbrin
