#pragma once

#include <cstdint>
#include <string>

class RandomSource;

// 0x00BBGGRR: red in the low byte. Values with the top bit set name desktop colours.
using BasicColour = std::uint32_t;

inline constexpr BasicColour kRed = 0x000000FF;
inline constexpr BasicColour kBlack = 0x00000000;
inline constexpr BasicColour kWhite = 0x00FFFFFF;
inline constexpr BasicColour kSystemWindowBackground = 0x80000005;
inline constexpr BasicColour kSystemWindowText = 0x80000008;
inline constexpr BasicColour kSystemButtonFace = 0x8000000F;

constexpr BasicColour colourFromChannels(int red, int green, int blue) {
    return static_cast<BasicColour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(BasicColour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(BasicColour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(BasicColour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// Desktop colours become the plain colour they show as; plain colours pass through.
BasicColour resolveColour(BasicColour colour);
// One of the desktop colours that resolveColour knows.
bool isDesktopColour(BasicColour colour);

// Nearest whole number, halves to the even neighbour.
int roundHalfEven(double value);

// Three draws in the order red, green, blue; each channel is 255 x draw, rounded half to even.
BasicColour randomColour(RandomSource& random);

// Six uppercase hexadecimal digits RRGGBB from the low three bytes.
std::string htmlColour(BasicColour colour);
