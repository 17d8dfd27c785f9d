/*
 * Checks how colours are packed, resolved, printed and drawn at random. A BasicColour keeps red in
 * its lowest byte and blue in its third, so the HTML form has to reverse the order. Random
 * channels are a draw times 255 rounded half to even, which is why the rounding has its own table.
 */
#include "common/colour.h"

#include <gtest/gtest.h>

#include "common/random.h"

namespace {

TEST(Colour, ChannelsSitRedLowBlueHigh) {
    EXPECT_EQ(colourFromChannels(255, 0, 0), kRed);
    EXPECT_EQ(colourFromChannels(0, 128, 128), 0x00808000u);
    EXPECT_EQ(colourFromChannels(255, 255, 255), kWhite);
    // Three different channel values expose a swap that grey or white would hide: 0x12, 0x34, 0x56
    // pack to 0x563412.
    const BasicColour c = colourFromChannels(0x12, 0x34, 0x56);
    EXPECT_EQ(c, 0x00563412u);
    EXPECT_EQ(redOf(c), 0x12);
    EXPECT_EQ(greenOf(c), 0x34);
    EXPECT_EQ(blueOf(c), 0x56);
}

TEST(Colour, ResolvesDesktopColours) {
    EXPECT_EQ(resolveColour(kSystemWindowBackground), kWhite);
    EXPECT_EQ(resolveColour(kSystemWindowText), kBlack);
    EXPECT_EQ(resolveColour(0x00808000), 0x00808000u);
    EXPECT_EQ(resolveColour(kRed), kRed);
    for (BasicColour c : {kSystemWindowBackground, kSystemWindowText, kSystemButtonFace})
        EXPECT_TRUE(isDesktopColour(c)) << c;
    // A set high bit is not enough to make a desktop colour, as the first two values show.
    for (BasicColour c : {0x80000001u, 0x80000018u, 0x00000005u, 0x00FFFFFFu})
        EXPECT_FALSE(isDesktopColour(c)) << c;
}

TEST(Colour, HtmlColourIsRedGreenBlueInSixDigits) {
    // The last row shows that the top byte is left out of the text.
    const struct {
        BasicColour colour;
        const char* html;
    } cases[] = {
        {0x00808000, "008080"}, {0x00CCCCFF, "FFCCCC"}, {0x00D00000, "0000D0"},
        {0x00000000, "000000"}, {0x000000FF, "FF0000"}, {0x00FFFFFF, "FFFFFF"},
        {0x0A0B0C0D, "0D0C0B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(htmlColour(c.colour), c.html) << std::hex << c.colour;
}

TEST(Colour, RoundsHalvesToEven) {
    // A half goes to the even neighbour, so 253.5 and 254.5 both give 254.
    const struct {
        double value;
        int rounded;
    } cases[] = {
        {0.0, 0}, {0.49, 0},    {0.5, 0},     {0.51, 1},     {1.5, 2},      {2.5, 2},
        {3.5, 4}, {253.5, 254}, {254.5, 254}, {254.49, 254}, {254.51, 255}, {254.999, 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Colour, RandomColourDrawsRedThenGreenThenBlue) {
    for (std::uint64_t seed : {1u, 2u, 12345u}) {
        RandomSource draws(seed);
        // The draws are separate statements because C++ does not fix the order in which function
        // arguments are evaluated.
        const int red = roundHalfEven(255 * draws.next());
        const int green = roundHalfEven(255 * draws.next());
        const int blue = roundHalfEven(255 * draws.next());
        RandomSource random(seed);
        EXPECT_EQ(randomColour(random), colourFromChannels(red, green, blue));
        EXPECT_EQ(random.next(), draws.next()) << "exactly three draws";
    }
}

}  // namespace
