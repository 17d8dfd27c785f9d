#include "common/random.h"
#include "vornak/entry/entrant_files.h"
#include "vornak/entry/form1.h"

namespace vornak {

// The number of picks comes from the entry list, the names from vornak.txt.
void Form1::DrawOrder() {
    // 1
    programRandom().reseedFromClock();
    // 2
    lc = List1.count();
    // 3
    List2.clear();
    // From here every step runs.
    // 4
    for (const std::string& name : readTextItems(kEntrantFile))
        List2.addItem(name);
    // 5
    List3.clear();
    // 6
    while (lc != 0) {
        const double r = programRandom().next();
        const int k = static_cast<int>(r * lc);
        // A pick past the end of the pool finds no name and adds nothing.
        if (auto name = List2.item(k)) {
            List3.addItem(std::move(*name));
            (void)List2.removeItem(k);
        }
        --lc;
    }
}

}  // namespace vornak
