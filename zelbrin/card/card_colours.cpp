#include "zelbrin/card/form3.h"
#include "zelbrin/shared/colour_commands.h"
#include "zelbrin/shared/colour_options.h"

// Every colour command runs all its steps; a colour file that cannot be written is not
// reported, and the colour chosen shows all the same. The check boxes are never recoloured.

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

// A missing file or item applies black; an item that is no colour changes nothing.
void Form3::applyStoredColours() {
    const ColourOptions stored = readColourOptions();
    if (stored.back)
        setBackColour(*stored.back);
    paintLabels(labelsInOrder(), stored.text);
}

void Form3::SetBackground(BasicColour colour) {
    // the colour is stored first, then the window shows it
    (void)writeColourOptions(colour, textColour());
    setBackColour(colour);
}

void Form3::RandomBackground() {
    // a fresh random colour shows, then it is stored
    const BasicColour colour = freshRandomColour();
    setBackColour(colour);
    (void)writeColourOptions(backColour(), textColour());
}

// Both "設定色" entries.
void Form3::StoredColours() {
    applyStoredColours();
}

void Form3::WhiteText() {
    // the colour is stored first, then the captions show it
    (void)writeColourOptions(backColour(), kWhite);
    setTextColour(kWhite);
}

void Form3::RandomText() {
    // a fresh random colour shows, then it is stored
    const BasicColour colour = freshRandomColour();
    setTextColour(colour);
    (void)writeColourOptions(backColour(), colour);
}

}  // namespace zelbrin
