#pragma once

#include "common/qt/qt_desktop.h"

// The Qt desktop, with the beeps counted instead of sounded.
class CountingDesktop : public qtforms::QtDesktop {
  public:
    using QtDesktop::QtDesktop;
    void beep() override { ++beeps; }
    int beeps = 0;
};
