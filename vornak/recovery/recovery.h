#pragma once

#include <memory>

#include "common/recovery/mirror.h"

namespace recovery {
class Store;
}

namespace vornak {

class Form1;
class Form2;

// Vornak's windows in the recovery store: the entry window's drawn order and unsaved
// competition name, and the open board.
class Recovery {
  public:
    Recovery(recovery::Store& store, Form1& entry);
    ~Recovery();
    Recovery(const Recovery&) = delete;
    Recovery& operator=(const Recovery&) = delete;

    // After the entry window has opened: offers what a program in this folder left when it
    // ended abnormally, the drawn order first, then the board.
    void offerLeftovers();

  private:
    recovery::Store& store_;
    Form1& entry_;
    recovery::Mirror entryMirror_;
    std::unique_ptr<recovery::Mirror> boardMirror_;
};

}  // namespace vornak
