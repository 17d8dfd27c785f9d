#include "zelbrin/shared/colour_commands.h"

#include "common/forms/controls.h"
#include "common/random.h"

namespace zelbrin {

BasicColour freshRandomColour() {
    programRandom().reseedFromClock();
    return randomColour(programRandom());
}

void paintLabels(const std::vector<forms::Label*>& labels, BasicColour colour) {
    for (forms::Label* label : labels)
        label->setForeColour(colour);
}

void paintLabels(const std::vector<forms::Label*>& labels, std::optional<BasicColour> colour) {
    if (colour)
        paintLabels(labels, *colour);
}

}  // namespace zelbrin
