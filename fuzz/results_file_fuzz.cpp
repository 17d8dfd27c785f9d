// The bytes as ropt.txt, read as the results windows open, and as a results file picked
// from their list.
#include <cstdint>
#include <string>

#include "fuzz/working_directory.h"
#include "tests/support/answering_desktop.h"
#include "zelbrin/results/form4.h"
#include "zelbrin/results/results_sheet.h"
#include "zelbrin/shared/champion.h"
#include "zelbrin/shared/colour_options.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchDirectory();
    return 0;
}

namespace {

// Comparing the two conditions tests both directions: a marked side must have the champion colour
// and an unmarked side must not.
void checkHighlight(const forms::CheckBox& mark, const forms::TextBox& side) {
    check((side.backColour() == zelbrin::kChampionBack) == (mark.value() == 1));
}

// The two windows share their colours, and every mark shows on its side.
void checkWindows(zelbrin::Form1& f) {
    // Tying the second window's back colour to the first lets the next check cover both windows.
    check(f.second().backColour() == f.backColour());
    check(zelbrin::isShowableColour(f.backColour()) && zelbrin::isShowableColour(f.textColour()));
    for (const forms::Label* label : f.captionLabels())
        check(label->foreColour() == f.textColour());
    for (int i = 0; i < zelbrin::kResultsBouts; ++i) {
        const zelbrin::BoutControls c = zelbrin::boutControls(f, i);
        checkHighlight(c.champ, c.winner);
        checkHighlight(c.champ2, c.loser);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Both files are in place before any window exists, because ropt.txt is read while the results
    // windows open. The same bytes under the # name serve the load list later.
    putFile("ropt.txt", bytes);
    putFile("#Fuzz.txt", bytes);
    AnsweringDesktop desktop;
    zelbrin::Form4 launcher(desktop);
    launcher.show();
    launcher.Command2.click();
    zelbrin::Form1& f = launcher.results1;
    // This pass sees only what ropt.txt set up; the one after the pick sees the results file
    // loaded over it.
    checkWindows(f);
    f.mnuload.click();
    check(f.File1.names().size() == 1);
    f.File1.clickName(0);
    check(!f.File1.visible() && !f.Command1.visible());
    checkWindows(f);
    check(desktop.boxes == 0 && desktop.beeps == 0);
    return 0;
}
