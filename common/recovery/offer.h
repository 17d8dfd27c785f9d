#pragma once

#include <ctime>
#include <functional>
#include <span>
#include <string>

#include "common/recovery/leftovers.h"

namespace recovery {

class Mirror;
class Store;

// A window kind whose state a program offers back after an abnormal end.
struct Offer {
    Kind kind;
    // What the question names: "トーナメント表「春季大会」".
    std::function<std::string(RecordReader&)> describe;
    // Opens the window with the state the record holds; the mirror returned takes the file over.
    std::function<Mirror&(RecordReader&)> restore;
};

// Asks once about each file that takeLeftovers finds, in the order of the offers: OK opens
// its window with what it holds, キャンセル removes it.
void offerLeftovers(Store& store, std::span<const Offer> offers);

// The question: the fixed line, then what was found and when it last changed.
std::string recoveryQuestion(const std::string& what, std::time_t modified);

}  // namespace recovery
