#include "common/colour.h"
#include "zelbrin/results/form1.h"
#include "zelbrin/results/results_page.h"

namespace zelbrin {

// "ＨＴＭＬ": the page in the colours the windows show now; nothing on screen changes.
void Form1::WriteResultsPage() {
    const ResultsSheet sheet = resultsSheetOf(*this);
    // the page takes the colours and options the windows hold now
    htc = htmlColour(resolveColour(textColour()));
    pic = haikei.text();
    PageFrame look;
    look.back = backColour();
    look.textColour = htc;
    look.picture = pic;
    look.centred = cent == -1;
    look.whiteBouts = shc == -1;
    publishPage(desktop(), resultsPageName(sheet), resultsPage(sheet, look, vflg == -1));
}

}  // namespace zelbrin
