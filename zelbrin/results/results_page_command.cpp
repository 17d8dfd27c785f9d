#include "common/colour.h"
#include "zelbrin/results/form1.h"
#include "zelbrin/results/results_page.h"

namespace zelbrin {

// "ＨＴＭＬ": the page in the colours the windows show now; nothing on screen changes.
void Form1::WriteResultsPage() {
    // 2
    const ResultsSheet sheet = resultsSheetOf(*this);
    // 3
    htc = htmlColour(resolveColour(textColour()));
    pic = haikei.text();
    PageFrame look;
    look.back = backColour();
    look.textColour = htc;
    look.picture = pic;
    look.centred = cent == -1;
    look.whiteBouts = shc == -1;
    // 1, 4, 5
    publishPage(desktop(), resultsPageName(sheet), resultsPage(sheet, look, vflg == -1));
}

}  // namespace zelbrin
