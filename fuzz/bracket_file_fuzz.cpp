// The bytes as a bracket file, picked from the board's load list.
#include <cstdint>
#include <string>

#include "common/colour.h"
#include "fuzz/working_directory.h"
#include "tests/support/answering_desktop.h"
#include "tests/vornak/opened_board.h"

// The scratch directory is entered once, before any input runs, so every file written below lands
// there.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // putFile opens with "wb", so each input replaces the last one's bytes and the list below
    // still finds exactly one file.
    putFile("%Fuzz.txt", std::string(reinterpret_cast<const char*>(data), size));
    AnsweringDesktop desktop;
    OpenedBoard opened(desktop, {"Mine"}, "");
    vornak::Form2& board = opened.board;
    board.mnuload.click();
    check(board.File1.names().size() == 1);
    board.File1.clickName(0);
    // Whatever the bytes hold, the pick must raise no message box and must hide the list again.
    check(desktop.boxes == 0 && !board.File1.visible());
    for (int n = 1; n <= vornak::bracket::kLines; ++n)
        check(board.Line(n).colour() == kBlack || board.Line(n).colour() == kRed);
    return 0;
}
