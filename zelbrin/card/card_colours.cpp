#include "zelbrin/card/form3.h"

// The check boxes are never recoloured.

namespace zelbrin {

std::vector<forms::Label*> Form3::labelsInOrder() const {
    std::vector<forms::Label*> labels;
    for (int i = 0; i < kCardLabels; ++i)
        labels.push_back(&Label1(i));
    return labels;
}

void Form3::setTextColour(BasicColour colour) {
    paintLabels(labelsInOrder(), colour);
}

}  // namespace zelbrin
