/*
 * Takes the twip conversion from a screen's logical DPI, or 96 without one.
 */
#include "common/qt/twips.h"

#include <QScreen>

namespace qtforms {

Twips Twips::forScreen(const QScreen* screen) {
    if (!screen)
        return {};
    return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

}  // namespace qtforms
