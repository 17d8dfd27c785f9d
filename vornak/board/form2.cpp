/*
 * Builds the board's slot labels and lines from the layout rows, and connects the controls' events
 * to their handlers. The labels and lines are made by member initialisers, so they exist when the
 * constructor body attaches handlers to them. A side's mark lives in line colours: setSide()
 * writes it and marked() reads it from the stub line.
 */
#include "vornak/board/form2.h"

namespace vornak {

namespace {

constexpr BasicColour kWhiteBackground = 0x00FFFFFE;
constexpr BasicColour kCream = 0x00C0FFFF;
constexpr BasicColour kOrange = 0x00AACCFF;

}  // namespace

Form2::Slots Form2::makeSlots(Form2* board) {
    constexpr std::size_t first = kBoardRows.at("Label1", 0);
    // The loop takes rows by adding i to the first one, so the champion's row must lie exactly 32
    // after slot 0's.
    static_assert(kBoardRows.at("Label1", bracket::kChampionSlot) ==
                  first + bracket::kChampionSlot);
    Slots slots;
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = std::make_unique<forms::Label>(board, boardLayout()[first + i]);
    return slots;
}

Form2::Lines Form2::makeLines(Form2* board) {
    constexpr std::size_t first = kBoardRows.at("Line1");
    static_assert(kBoardRows.at("Line123") == first + bracket::kLines - 1);
    // Index 0 holds Line1 and index 122 holds Line123, which is why Line() subtracts 1.
    Lines lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = std::make_unique<forms::Line>(board, boardLayout()[first + i]);
    return lines;
}

// The list and the text box are kept by reference, so both must outlive the board.
Form2::Form2(forms::Desktop& desktop, const forms::ListBox& drawnOrder,
             const forms::TextBox& competitionName)
    : forms::Window(desktop, Layout::row("Form2")),
      drawnOrder_(drawnOrder),
      competitionName_(competitionName) {
    Load = [this] { OpenBoard(); };
    Click = [this] { HideBoardPanels(); };

    for (int i = 0; i <= bracket::kChampionSlot; ++i)
        Label1(i).MouseDown = [this, i](int button, int shift, int x, int y) {
            Label1_MouseDown(i, button, shift, x, y);
        };
    title.Change = [this] { TitleChange(); };
    Text1.KeyPress = [this](int keyCode) { ConfirmRename(keyCode); };

    mnuload.Click = [this] { ShowLoadList(); };
    mnusave.Click = [this] { SaveBracket(); };
    mnudel.Click = [this] { ShowDeleteList(); };
    File1.Click = [this] { PickBracketFile(); };
    Command1.Click = [this] { DeleteBracketFile(); };
    mnupicture.Click = [this] { SavePicture(); };
    mnuprint.Click = [this] { PrintBoard(forms::PrintLook::AsShown); };
    mnuprintplain.Click = [this] { PrintBoard(forms::PrintLook::NoBackground); };

    mnuwhite.Click = [this] { SetBackground(kWhiteBackground); };
    mnucream.Click = [this] { SetBackground(kCream); };
    mnuorange.Click = [this] { SetBackground(kOrange); };
    mnurnd.Click = [this] { RandomBackground(); };
    mnuwall.Click = [this] { PaintWallpaper(WallpaperCall::Menu); };
    Timer1.Tick = [this] { PaintWallpaper(WallpaperCall::Timer); };

    mnumember.Click = [this] { StartRename(); };
    mnutitle.Click = [this] { ChangeTitle(); };
    mnureturn.Click = [this] { CloseBoard(); };
}

bool Form2::marked(int stubLine) const {
    // Lines count from 1; a stubLine of 0 wraps to a huge index and at() throws.
    return lines_.at(static_cast<std::size_t>(stubLine - 1))->colour() == kRed;
}

void Form2::setSide(bracket::Side side, BasicColour colour) {
    // The final sides have half 0, and Line(0) would throw.
    Line(side.stub).setColour(colour);
    if (side.half != 0)
        Line(side.half).setColour(colour);
}

}  // namespace vornak
