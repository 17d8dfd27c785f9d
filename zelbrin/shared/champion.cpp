/*
 * Ties champion check boxes to the back colour of their side boxes through Click handlers.
 */
#include "zelbrin/shared/champion.h"

namespace zelbrin {

bool isChampion(const forms::CheckBox& mark) {
    return mark.value() == 1;
}

void wireChampion(forms::CheckBox& mark, forms::TextBox& side) {
    // Both controls are captured by reference and must outlive this handler.
    mark.Click = [&mark, &side] { side.setBackColour(isChampion(mark) ? kChampionBack : kWhite); };
}

void wireChampions(const forms::ControlArray<forms::CheckBox>& marks,
                   const forms::ControlArray<forms::TextBox>& sides) {
    for (forms::CheckBox* mark : marks.all())
        wireChampion(*mark, sides(mark->index()));
}

}  // namespace zelbrin
