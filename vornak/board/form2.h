#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "vornak/board/board_layout.h"
#include "vornak/board/bracket_tree.h"

namespace vornak {

struct BracketContents;

// The bracket board.
class Form2 : public forms::Window {
    using Slots = std::array<std::unique_ptr<forms::Label>, kBoardRows.count("Label1")>;
    using Lines = std::array<std::unique_ptr<forms::Line>, bracket::kLines>;

    // Declared first so that they stack below the rename box, the file list and its button.
    Slots slots_ = makeSlots(this);
    Lines lines_ = makeLines(this);

  public:
    // The board reads the drawn order and the competition name only while it opens.
    Form2(forms::Desktop& desktop, const forms::ListBox& drawnOrder,
          const forms::TextBox& competitionName);

    forms::Label& Label1(int index) { return *slots_.at(static_cast<std::size_t>(index)); }
    forms::Line& Line(int number) { return *lines_.at(static_cast<std::size_t>(number - 1)); }
    bool marked(int stubLine) const;

    forms::Timer Timer1{this, Layout::row("Timer1")};       // once after opening: the wallpaper
    forms::TextBox Text1{this, Layout::row("Text1")};       // rename box
    forms::Button Command1{this, Layout::row("Command1")};  // 削除
    forms::FileList File1{this, Layout::row("File1")};      // "%*.txt"
    forms::Picture Image1{this, Layout::row("Image1")};     // wallpaper picture
    forms::Label title{this, Layout::row("title")};         // the title over the board

    forms::MenuItem mnufile{this, Layout::row("mnufile")};              // ファイル
    forms::MenuItem mnuload{this, Layout::row("mnuload")};              // 読込
    forms::MenuItem mnusave{this, Layout::row("mnusave")};              // 記録
    forms::MenuItem mnudel{this, Layout::row("mnudel")};                // 削除
    forms::MenuItem mnupicture{this, Layout::row("mnupicture")};        // 画像として保存
    forms::MenuItem mnuprint{this, Layout::row("mnuprint")};            // 印刷
    forms::MenuItem mnuprintplain{this, Layout::row("mnuprintplain")};  // 印刷（背景なし）
    forms::MenuItem mnuback{this, Layout::row("mnuback")};              // 背景
    forms::MenuItem mnuwhite{this, Layout::row("mnuwhite")};            // 白
    forms::MenuItem mnucream{this, Layout::row("mnucream")};            // クリーム色
    forms::MenuItem mnuorange{this, Layout::row("mnuorange")};          // オレンジ色
    forms::MenuItem mnurnd{this, Layout::row("mnurnd")};                // ランダム
    forms::MenuItem mnuwall{this, Layout::row("mnuwall")};              // 壁紙
    forms::MenuItem mnumember{this, Layout::row("mnumember")};          // メンバー変更
    forms::MenuItem mnutitle{this, Layout::row("mnutitle")};            // タイトル変更
    forms::MenuItem mnureturn{this, Layout::row("mnureturn")};          // 戻る

    std::int16_t dflg = 0;  // -1: a pick in File1 is for 削除
    std::int16_t mflg = 0;  // -1: rename mode
    std::int16_t nm = 0;    // the slot the rename box is by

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

    // What a screen reader hears of each slot: its place and entrant, and how far the entrant
    // has come. Every handler that changes a slot's caption or a mark ends with it.
    void DescribeSlots();
    // Tells a screen reader how far the slot's entrant has come, or the champion.
    void AnnounceSlot(int index);

    // Bracket files
    void SaveBracket();
    void ShowLoadList();
    void ShowDeleteList();
    void PickBracketFile();
    void DeleteBracketFile();
    void HideBoardPanels();
    // What a bracket file holds of the board, and the board made to show it as a load does.
    BracketContents contents();
    void showContents(const BracketContents& contents);

    // The board as a picture and on paper
    void SavePicture();
    void PrintBoard(forms::PrintLook look);

    // Backgrounds
    void SetBackground(BasicColour colour);
    void RandomBackground();
    enum class WallpaperCall { Menu, Timer };
    void PaintWallpaper(WallpaperCall call);
    void CloseBoard();

  private:
    using Layout = forms::Layout<kBoardRows, boardLayout>;
    static Slots makeSlots(Form2* board);
    static Lines makeLines(Form2* board);

    // mflg, and the focus mark that shows it.
    void setRenameMode(bool on);
    // A side's stub and half line always change together.
    void setSide(bracket::Side side, BasicColour colour);

    const forms::ListBox& drawnOrder_;
    const forms::TextBox& competitionName_;
};

}  // namespace vornak
