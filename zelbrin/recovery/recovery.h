#pragma once

#include "common/recovery/mirror.h"

namespace recovery {
class Store;
}

namespace zelbrin {

class Form3;
class Form4;

// Zelbrin's windows in the recovery store: the results sheet on its two windows, and the card.
class Recovery {
  public:
    Recovery(recovery::Store& store, Form4& launcher, Form3& card);

    // After the launcher has opened: offers what a program in this folder left when it ended
    // abnormally, the results first, then the card.
    void offerLeftovers();

  private:
    recovery::Store& store_;
    Form4& launcher_;
    Form3& card_;
    recovery::Mirror resultsMirror_;
    recovery::Mirror cardMirror_;
};

}  // namespace zelbrin
