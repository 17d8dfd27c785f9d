#include "common/colour.h"
#include "zelbrin/card/card_layout.h"
#include "zelbrin/card/card_page.h"
#include "zelbrin/card/form3.h"

namespace zelbrin {

// "ＨＴＭＬ": the page in the colours the window shows now.
void Form3::WriteCardPage() {
    const CardSheet sheet = cardSheetOf(*this);
    htc = htmlColour(resolveColour(Label1(kCardBoutNameHeading).foreColour()));
    PageFrame look;
    look.back = backColour();
    look.textColour = htc;
    look.picture = haikei.text();
    look.centred = cent == -1;
    look.whiteBouts = shc == -1;
    publishPage(desktop(), cardPageName(sheet), cardPage(sheet, look));
}

}  // namespace zelbrin
