/*
 * Carries out the colour menu commands by painting through ColourPainter's callbacks and storing
 * the back and text colours as a pair. A command that changes one colour asks the painter for the
 * other, so storing never drops it. At load time, showStored paints what the file gave.
 */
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

void ColourCommands::setBackground(BasicColour colour) const {
    (void)writeColourOptions(colour, painter_.text());
    painter_.paintBack(colour);
}

void ColourCommands::randomBackground() const {
    // Painting comes first because the next line asks the painter for the new back colour; stored
    // earlier, the old one would be written.
    painter_.paintBack(freshRandomColour());
    (void)writeColourOptions(painter_.back(), painter_.text());
}

void ColourCommands::whiteText() const {
    (void)writeColourOptions(painter_.back(), kWhite);
    painter_.paintLabels(kWhite);
}

void ColourCommands::randomText() const {
    // Drawn once and kept, so the labels and the file get the same colour.
    const BasicColour colour = freshRandomColour();
    painter_.paintLabels(colour);
    (void)writeColourOptions(painter_.back(), colour);
}

void ColourCommands::show(const ColourOptions& colours) const {
    // Tests presence, not value: black is 0 and must still be painted.
    if (colours.back)
        painter_.paintBack(*colours.back);
    if (colours.text)
        painter_.paintLabels(*colours.text);
}

ColourOptions ColourCommands::showStored() const {
    const ColourOptions stored = readColourOptions();
    show(stored);
    return stored;
}

void wireColourMenus(const ColourMenus& menus, const ColourCommands& commands) {
    // The handlers copy this pointer, so `commands` must outlive them.
    const ColourCommands* c = &commands;
    menus.black.Click = [c] { c->setBackground(kBlack); };
    menus.blue.Click = [c] { c->setBackground(kBlue); };
    menus.green.Click = [c] { c->setBackground(kGreen); };
    menus.pink.Click = [c] { c->setBackground(kPink); };
    menus.randomBack.Click = [c] { c->randomBackground(); };
    menus.whiteText.Click = [c] { c->whiteText(); };
    menus.randomText.Click = [c] { c->randomText(); };
}

}  // namespace zelbrin
