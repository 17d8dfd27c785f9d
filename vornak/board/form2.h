#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "vornak/board/board_layout.h"
#include "vornak/board/bracket_tree.h"

// The bracket board.
class Form2 : public forms::Window {
    // Declared first so that they stack below the rename box, the file list and its button.
    std::array<std::unique_ptr<forms::Label>, 33> slots_ = makeSlots(this);
    std::array<std::unique_ptr<forms::Line>, 123> lines_ = makeLines(this);

  public:
    // The board reads the drawn order and the competition name only while it opens.
    Form2(forms::Desktop& desktop, const forms::ListBox& drawnOrder,
          const forms::TextBox& competitionName);

    forms::Label& Label1(int index) { return *slots_.at(static_cast<std::size_t>(index)); }
    forms::Line& Line(int number) { return *lines_.at(static_cast<std::size_t>(number - 1)); }
    bool marked(int stubLine) const;

    forms::Timer Timer1{this, spec("Timer1")};
    forms::TextBox Text1{this, spec("Text1")};
    forms::Button Command1{this, spec("Command1")};
    forms::FileList File1{this, spec("File1")};
    forms::Picture Image1{this, spec("Image1")};
    forms::Label title{this, spec("title")};

    forms::MenuItem mnufile{this, spec("mnufile")};
    forms::MenuItem mnuload{this, spec("mnuload")};
    forms::MenuItem mnusave{this, spec("mnusave")};
    forms::MenuItem mnudel{this, spec("mnudel")};
    forms::MenuItem mnuback{this, spec("mnuback")};
    forms::MenuItem mnuwhite{this, spec("mnuwhite")};
    forms::MenuItem mnucream{this, spec("mnucream")};
    forms::MenuItem mnuorange{this, spec("mnuorange")};
    forms::MenuItem mnurnd{this, spec("mnurnd")};
    forms::MenuItem mnuwall{this, spec("mnuwall")};
    forms::MenuItem mnumember{this, spec("mnumember")};
    forms::MenuItem mnutitle{this, spec("mnutitle")};
    forms::MenuItem mnureturn{this, spec("mnureturn")};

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
    static const forms::ControlSpec& spec(const char* name, int index = -1) {
        return forms::specOf(boardLayout(), name, index);
    }
    static std::array<std::unique_ptr<forms::Label>, 33> makeSlots(Form2* board);
    static std::array<std::unique_ptr<forms::Line>, 123> makeLines(Form2* board);

    // A side's stub and half line always change together.
    void setSide(bracket::Side side, BasicColour colour);

    const forms::ListBox& drawnOrder_;
    const forms::TextBox& competitionName_;
};
