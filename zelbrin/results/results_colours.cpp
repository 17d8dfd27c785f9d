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
    // the colour is stored first, then both windows show it
    (void)writeColourOptions(colour, textColour());
    paintBack(colour);
}

void Form1::RandomBackground() {
    // a fresh random colour shows, then it is stored
    const BasicColour colour = freshRandomColour();
    paintBack(colour);
    (void)writeColourOptions(backColour(), textColour());
}

void Form1::StoredBackground() {
    (void)ApplyStoredColours();
}

void Form1::WhiteText() {
    // the colour is stored first, then the captions show it
    (void)writeColourOptions(backColour(), kWhite);
    paintLabels(captionLabels(), kWhite);
}

void Form1::RandomText() {
    // a fresh random colour shows, then it is stored
    const BasicColour colour = freshRandomColour();
    paintLabels(captionLabels(), colour);
    (void)writeColourOptions(backColour(), colour);
}

void Form1::StoredText() {
    const ColourOptions stored = ApplyStoredColours();
    // then the champion marks take the stored back colour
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
