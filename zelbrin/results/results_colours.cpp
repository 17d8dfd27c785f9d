/*
 * Treats the two results windows as one surface for colour: the back colour goes to both windows
 * and the text colour to the caption labels of both. The colour commands reach these methods
 * through the lambdas given to colours_.
 */
#include "zelbrin/results/form1.h"
#include "zelbrin/results/form2.h"
#include "zelbrin/results/results_sheet.h"

namespace zelbrin {

void Form1::paintBack(BasicColour colour) {
    setBackColour(colour);
    second_.setBackColour(colour);
}

std::vector<forms::Label*> Form1::captionLabels() const {
    std::vector<forms::Label*> labels = Label1.all();
    for (forms::Label* label : second_.Label1.all())
        labels.push_back(label);
    return labels;
}

ColourOptions Form1::ApplyStoredColours() {
    File1.setPattern(kResultsFilePattern);
    return colours_.showStored();
}

void Form1::StoredBackground() {
    (void)ApplyStoredColours();
}

// The stored colours, then the champion marks take the stored back colour.
void Form1::StoredText() {
    const ColourOptions stored = ApplyStoredColours();
    // With no stored back colour the marks keep the one they have.
    if (!stored.back)
        return;
    for (auto* marks : {&champ, &champ2, &second_.champ, &second_.champ2})
        for (forms::CheckBox* mark : marks->all())
            mark->setBackColour(*stored.back);
}

}  // namespace zelbrin
