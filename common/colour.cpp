/*
 * Turns colour values into what is shown or written: desktop colours into fixed plain ones, random
 * draws into channels, and a colour into digits for HTML.
 */
#include "common/colour.h"

#include <cmath>
#include <cstdio>

#include "common/random.h"

BasicColour resolveColour(BasicColour colour) {
    switch (colour) {
        case kSystemWindowBackground:
            return kWhite;
        case kSystemWindowText:
            return kBlack;
        case kSystemButtonFace:
            return 0x00F0F0F0;
        default:
            // Drops the top byte, so a desktop colour not listed above, such as 0x80000001,
            // becomes 0x00000001.
            return colour & 0x00FFFFFF;
    }
}

bool isDesktopColour(BasicColour colour) {
    return colour == kSystemWindowBackground || colour == kSystemWindowText ||
           colour == kSystemButtonFace;
}

int roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5)
        return static_cast<int>(floor);
    if (fraction > 0.5)
        return static_cast<int>(floor) + 1;
    // An exact half: 2.5 has the even floor 2 and gives 2, while 3.5 has floor 3 and gives 4.
    return std::fmod(floor, 2.0) == 0.0 ? static_cast<int>(floor) : static_cast<int>(floor) + 1;
}

BasicColour randomColour(RandomSource& random) {
    // Separate statements fix the order of the draws; as arguments of one call their order would
    // be unspecified.
    const int red = roundHalfEven(255 * random.next());
    const int green = roundHalfEven(255 * random.next());
    const int blue = roundHalfEven(255 * random.next());
    return colourFromChannels(red, green, blue);
}

std::string htmlColour(BasicColour colour) {
    char digits[7];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X", redOf(colour), greenOf(colour),
                  blueOf(colour));
    return digits;
}
