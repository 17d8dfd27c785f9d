/*
 * Wires the second results window, which leans on the first: closing it closes that one too, and
 * its menus lead back there or, through BackToLauncher, to the launcher.
 */
#include "zelbrin/results/form2.h"

#include "zelbrin/results/form1.h"
#include "zelbrin/shared/champion.h"

namespace zelbrin {

Form2::Form2(forms::Desktop& desktop, Form1& first)
    : forms::Window(desktop, Layout::row("Form2")), first_(first) {
    shareScaleOf(first_);
    Unload = [this] { first_.close(); };
    wireChampions(champ, winner);
    wireChampions(champ2, loser);
    mnubefore.Click = [this] { first_.show(); };
    mnuback.Click = [this] { first_.BackToLauncher(); };
}

}  // namespace zelbrin
