#include "zelbrin/results/form1.h"
#include "zelbrin/results/form2.h"
#include "zelbrin/results/results_sheet.h"
#include "zelbrin/shared/colour_commands.h"

// Every colour command runs all its steps; a colour file that cannot be written is not
// reported, and the colour chosen shows all the same.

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
    const ColourOptions stored = readColourOptions();
    if (stored.back)
        paintBack(*stored.back);
    paintLabels(captionLabels(), stored.text);
    return stored;
}

void Form1::SetBackground(BasicColour colour) {
    // 1
    (void)writeColourOptions(colour, textColour());
    // 2, 3
    paintBack(colour);
}

void Form1::RandomBackground() {
    // 1, 3
    const BasicColour colour = freshRandomColour();
    // 4
    paintBack(colour);
    // 2, 5, 6
    (void)writeColourOptions(backColour(), textColour());
}

void Form1::StoredBackground() {
    // 1-5
    (void)ApplyStoredColours();
}

void Form1::WhiteText() {
    // 1
    (void)writeColourOptions(backColour(), kWhite);
    // 2
    paintLabels(captionLabels(), kWhite);
}

void Form1::RandomText() {
    // 1, 3
    const BasicColour colour = freshRandomColour();
    // 4
    paintLabels(captionLabels(), colour);
    // 2, 5, 6
    (void)writeColourOptions(backColour(), colour);
}

void Form1::StoredText() {
    // 1-4
    const ColourOptions stored = ApplyStoredColours();
    // 5
    if (!stored.back)
        return;
    for (forms::CheckBox* mark : champ.all())
        mark->setBackColour(*stored.back);
    for (forms::CheckBox* mark : champ2.all())
        mark->setBackColour(*stored.back);
    for (forms::CheckBox* mark : second_.champ.all())
        mark->setBackColour(*stored.back);
    for (forms::CheckBox* mark : second_.champ2.all())
        mark->setBackColour(*stored.back);
}

}  // namespace zelbrin
