#pragma once

#include <functional>
#include <vector>

#include "common/colour.h"
#include "zelbrin/shared/colour_options.h"

namespace forms {
class Label;
class MenuItem;
}  // namespace forms

namespace zelbrin {

// The fixed colours of the "背景" menus, beside black.
inline constexpr BasicColour kBlue = 0x00D00000;
inline constexpr BasicColour kGreen = 0x00808000;
inline constexpr BasicColour kPink = 0x00CCCCFF;

// A colour drawn from the program generator, reseeded from the clock first.
BasicColour freshRandomColour();

// The text colour of every label given, in their order.
void paintLabels(const std::vector<forms::Label*>& labels, BasicColour colour);

// What one side's colour menus paint, and the colours it shows now.
struct ColourPainter {
    std::function<BasicColour()> back;             // the back colour shown
    std::function<BasicColour()> text;             // the text colour the pair is stored with
    std::function<void(BasicColour)> paintBack;    // every window of the side
    std::function<void(BasicColour)> paintLabels;  // every caption label of the side
};

// The "背景" and "文字色" commands of the results and card windows. Every command runs all its
// steps; a colour file that cannot be written is not reported, and the colour chosen shows all
// the same.
class ColourCommands {
  public:
    explicit ColourCommands(ColourPainter painter) : painter_(std::move(painter)) {}

    // A fixed background: stored first, then shown.
    void setBackground(BasicColour colour) const;
    // A fresh random background shows, then it is stored.
    void randomBackground() const;
    // White text: stored first, then shown.
    void whiteText() const;
    // A fresh random text colour shows, then it is stored.
    void randomText() const;

    // The colours given; one that was not read changes nothing.
    void show(const ColourOptions& colours) const;
    // ropt.txt shown: a missing file or item is black, an item that is no colour changes
    // nothing. Returns what was read.
    ColourOptions showStored() const;

  private:
    ColourPainter painter_;
};

// The entries both sides share: the four fixed colours, both "ランダム" and "白". Each window
// wires its "設定色" entries itself.
struct ColourMenus {
    forms::MenuItem& black;
    forms::MenuItem& blue;
    forms::MenuItem& green;
    forms::MenuItem& pink;
    forms::MenuItem& randomBack;
    forms::MenuItem& whiteText;
    forms::MenuItem& randomText;
};
void wireColourMenus(const ColourMenus& menus, const ColourCommands& commands);

}  // namespace zelbrin
