// The bytes as ropt.txt, read as the card window opens, and as a card file picked from its
// list.
#include <cstdint>
#include <string>

#include "fuzz/working_directory.h"
#include "tests/support/answering_desktop.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/shared/champion.h"
#include "zelbrin/shared/colour_options.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchDirectory();
    return 0;
}

namespace {

// All labels share the text colour, and every mark shows on its side.
void checkWindow(zelbrin::Form3& card) {
    check(zelbrin::isShowableColour(card.backColour()));
    for (int i = 0; i < zelbrin::kCardLabels; ++i)
        check(card.Label1(i).foreColour() == card.textColour());
    for (int i = 0; i < zelbrin::kCardBouts; ++i) {
        check((card.winner(i).backColour() == zelbrin::kChampionBack) ==
              (card.champ(i).value() == 1));
        check((card.loser(i).backColour() == zelbrin::kChampionBack) ==
              (card.champ2(i).value() == 1));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    putFile("ropt.txt", bytes);
    putFile("$Fuzz.txt", bytes);
    AnsweringDesktop desktop;
    forms::Window launcher(desktop, forms::placedRow(forms::Kind::Window, "Form4"));
    zelbrin::Form3 card(desktop, launcher);
    card.show();
    checkWindow(card);
    card.mnuload.click();
    check(card.File1.names().size() == 1);
    card.File1.clickName(0);
    check(!card.File1.visible() && !card.Command1.visible());
    checkWindow(card);
    check(desktop.boxes == 0 && desktop.beeps == 0);
    return 0;
}
