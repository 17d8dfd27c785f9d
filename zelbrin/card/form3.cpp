#include "zelbrin/card/form3.h"

#include "zelbrin/card/card_file_format.h"
#include "zelbrin/shared/champion.h"
#include "zelbrin/shared/option_menus.h"
#include "zelbrin/shared/sheet.h"

namespace zelbrin {

Form3::Form3(forms::Desktop& desktop, forms::Window& launcher)
    : forms::Window(desktop, Layout::row("Form3")), launcher_(launcher) {
    Load = [this] { OpenCardWindow(); };
    Click = [this] { picture_.hide(); };

    wireChampions(champ, winner);
    wireChampions(champ2, loser);
    haikei.KeyPress = [this](int keyCode) { picture_.keyPress(keyCode); };
    haikei.LostFocus = [this] { picture_.hide(); };

    mnunew.Click = [this] { NewCard(); };
    mnuload.Click = [this] { panel_.openForLoading(); };
    mnusave.Click = [this] { SaveCard(); };
    mnudel.Click = [this] { panel_.openForDeleting(); };
    mnuhtm.Click = [this] { WriteCardPage(); };
    File1.Click = [this] { PickCardFile(); };
    Command1.Click = [this] { panel_.cancel(); };
    Command2.Click = [this] { DeleteCardFile(); };

    wireColourMenus({mnublack, mnublue, mnugreen, mnupink, mnubgrnd, mnufcwhite, mnufcrnd},
                    colours_);
    // Both "設定色" entries show the stored pair.
    mnudefcolor.Click = [this] { (void)colours_.showStored(); };
    mnudeffcolor.Click = [this] { (void)colours_.showStored(); };

    wireOptionPair(mnuon, mnuoff, cent);
    wireOptionPair(mnushcw, mnushcd, shc);
    mnupic.Click = [this] { picture_.show(this->desktop()); };

    mnuback2.Click = [this] { BackToLauncher(); };
}

// Every step runs; nothing is reported.
void Form3::OpenCardWindow() {
    flg = 0;
    htc.clear();
    File1.setPattern(kCardFilePattern);
    // the stored colours, or black where none is stored
    (void)colours_.showStored();
    // the page options start centred, bouts in the window colour
    cent = -1;
    shc = 0;
}

void Form3::BackToLauncher() {
    close();
    launcher_.show();
}

void Form3::NewCard() {
    ClearCardSheet(*this);
    panel_.hideAfterClearing();
    settle();
}

void ClearCardSheet(Form3& card) {
    for (forms::Control* c : card.controls())
        if (auto* box = dynamic_cast<forms::TextBox*>(c))
            box->setText("");
    // A mark that was set raises its Click, so its side turns white.
    clearCheckBoxes(card);
    for (forms::Control* c : card.controls())
        if (auto* box = dynamic_cast<forms::TextBox*>(c))
            box->setBackColour(kWhite);
}

}  // namespace zelbrin
