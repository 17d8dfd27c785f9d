#include <algorithm>

#include "vornak/board/bracket_file_format.h"
#include "vornak/board/form2.h"

namespace vornak {

// Every step runs; nothing is reported.
void Form2::OpenBoard() {
    // The controls are back at their design; the window-level variables start afresh too.
    dflg = 0;
    mflg = 0;
    nm = 0;
    // 1
    File1.setPattern(kBracketFilePattern);
    // 2
    const int n = drawnOrder_.count();
    // 3: names past the last entrant slot have no place; the champion slot stays empty.
    for (int i = 0; i < std::min(n, bracket::kSlots); ++i)
        Label1(i).setCaption(drawnOrder_.item(i).value_or(""));
    // 4
    title.setCaption(competitionName_.text());
    // 5
    setCaption(title.caption());
}

}  // namespace vornak
