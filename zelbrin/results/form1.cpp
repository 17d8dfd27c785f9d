/*
 * Wires the first results window's controls and menus to its methods and sets its starting state.
 * The constructor only installs handlers; the starting values are set when the window loads, in
 * OpenResults, which also loads the second window. File1 serves both loading and deleting, with
 * flg telling which one a pick means. Leaving through BackToLauncher closes both windows.
 */
#include "zelbrin/results/form1.h"

#include "zelbrin/results/form2.h"
#include "zelbrin/results/results_sheet.h"
#include "zelbrin/shared/champion.h"
#include "zelbrin/shared/option_menus.h"

namespace zelbrin {

// Form4 declares results1 ahead of results2, so second refers to a window that is not built yet.
// It may be stored and captured here, but not used until a handler runs.
Form1::Form1(forms::Desktop& desktop, Form2& second, forms::Window& launcher)
    : forms::Window(desktop, Layout::row("Form1")), second_(second), launcher_(launcher) {
    Load = [this] { OpenResults(); };
    // Form2's Unload closes this window in turn, so the pair goes down together whichever is
    // closed first.
    Unload = [this] { second_.close(); };
    Click = [this] { picture_.hide(); };

    wireChampions(champ, winner);
    wireChampions(champ2, loser);
    haikei.KeyPress = [this](int keyCode) { picture_.keyPress(keyCode); };

    mnunew.Click = [this] { NewSheet(); };
    mnuload.Click = [this] { panel_.openForLoading(); };
    mnudel.Click = [this] { panel_.openForDeleting(); };
    Command1.Click = [this] { panel_.cancel(); };
    mnusave.Click = [this] { SaveResults(); };
    File1.Click = [this] { PickResultsFile(); };
    Command2.Click = [this] { DeleteResultsFile(); };
    mnuhtml.Click = [this] { WriteResultsPage(); };

    wireColourMenus({mnublack, mnublue, mnugreen, mnupink, mnurnd, mnufwhite, mnufrnd}, colours_);
    mnudefcolor.Click = [this] { StoredBackground(); };
    mnudeffcolor.Click = [this] { StoredText(); };

    // The entry that stands for -1 comes first in each pair, which is what restoreResultsOptions
    // relies on when it picks an entry to click.
    wireOptionPair(mnuon, mnuoff, cent);
    wireOptionPair(mnuhtmvon, mnuhtmvoff, vflg);
    wireOptionPair(mnushcw, mnushcd, shc);
    mnupic.Click = [this] { picture_.show(this->desktop()); };

    mnunext.Click = [this] { ShowSecond(); };
    mnuback.Click = [this] { BackToLauncher(); };
}

// Every step runs; nothing is reported.
void Form1::OpenResults() {
    // 0 is neither loading (1) nor deleting (2): no file pick is under way.
    flg = 0;
    vflg = 0;
    htc.clear();
    pic.clear();
    // The second window opens hidden with this one, whatever colours are read.
    second_.load();
    // the stored colours, or black where none is stored
    (void)ApplyStoredColours();
    // the page options start centred, bouts in the window colour
    cent = -1;
    // With cent at -1 and vflg at 0, this matches the entries marked checked in kResultsMenus1:
    // mnuon, mnuhtmvoff and mnushcd. Change a default in both places.
    shc = 0;
}

void Form1::ShowSecond() {
    second_.show();
}

void Form1::BackToLauncher() {
    close();
    second_.close();
    launcher_.show();
}

void Form1::NewSheet() {
    ClearResultsSheet(*this, second_);
    // The file list may still be open from a load or delete, so it is put away along with its
    // delete button.
    File1.hide();
    Command2.hide();
    settle();
}

}  // namespace zelbrin
