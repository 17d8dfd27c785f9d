#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/forms/controls.h"
#include "common/forms/window.h"

// The bracket board.
class Form2 : public forms::Window {
    // Declared first so that they stack below the rename box, the file list and its button.
    std::array<std::unique_ptr<forms::Label>, 33> slots_;
    std::array<std::unique_ptr<forms::Line>, 123> lines_;

public:
    // The board reads the drawn order and the competition name only while it opens.
    Form2(forms::Desktop& desktop, const forms::ListBox& drawnOrder,
          const forms::TextBox& competitionName);

    forms::Label& Label1(int index) { return *slots_.at(static_cast<std::size_t>(index)); }
    forms::Line& Line(int number) { return *lines_.at(static_cast<std::size_t>(number - 1)); }
    bool marked(int stubLine) const;

    forms::Timer Timer1;
    forms::TextBox Text1;
    forms::Button Command1;
    forms::FileList File1;
    forms::Picture Image1;
    forms::Label title;

    forms::MenuItem mnufile;
    forms::MenuItem mnuload;
    forms::MenuItem mnusave;
    forms::MenuItem mnudel;
    forms::MenuItem mnuback;
    forms::MenuItem mnuwhite;
    forms::MenuItem mnucream;
    forms::MenuItem mnuorange;
    forms::MenuItem mnurnd;
    forms::MenuItem mnuwall;
    forms::MenuItem mnumember;
    forms::MenuItem mnutitle;
    forms::MenuItem mnureturn;

    std::int16_t dflg = 0;
    std::int16_t mflg = 0;
    std::int16_t nm = 0;

    // Opening
    void OpenBoard();

    // Slot clicks
    void Label1_MouseDown(int index, int button, int shift, int x, int y);
    void AdvanceSlot(int slot);
    void WithdrawSlot(int slot);

    // Renaming
    void StartRename();
    void PlaceRenameBox(int index);
    void ConfirmRename(int keyCode);
    void ChangeTitle();
    void TitleChange();

    // Bracket files
    void SaveBracket();
    void ShowLoadList();
    void ShowDeleteList();
    void PickBracketFile();
    void DeleteBracketFile();
    void HideBoardPanels();

    // Backgrounds
    void SetBackground(BasicColour colour);
    void RandomBackground();
    enum class WallpaperCall { Menu, Timer };
    void PaintWallpaper(WallpaperCall call);
    void CloseBoard();

private:
    const forms::ListBox& drawnOrder_;
    const forms::TextBox& competitionName_;
};
