#include <algorithm>

#include "vornak/board/bracket_file_format.h"
#include "vornak/board/form2.h"

namespace vornak {

// Every step runs; nothing is reported.
void Form2::OpenBoard() {
    // The controls are back at their design; the window-level variables start afresh too.
    dflg = 0;
    setRenameMode(false);
    nm = 0;
    File1.setPattern(kBracketFilePattern);
    const int n = drawnOrder_.count();
    // Names past the last entrant slot have no place; the champion slot stays empty.
    for (int i = 0; i < std::min(n, bracket::kSlots); ++i)
        Label1(i).setCaption(drawnOrder_.item(i).value_or(""));
    title.setCaption(competitionName_.text());
    // the window's caption follows the title
    TitleChange();
    DescribeSlots();
}

}  // namespace vornak
