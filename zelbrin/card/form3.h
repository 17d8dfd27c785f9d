#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/forms/control_array.h"
#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "zelbrin/card/card_layout.h"
#include "zelbrin/shared/colour_commands.h"
#include "zelbrin/shared/file_panel.h"
#include "zelbrin/shared/picture_box.h"

class RecordReader;

namespace zelbrin {

// The match card window.
class Form3 : public forms::Window {
    using Layout = forms::Layout<kCardRows, cardLayout>;

  public:
    // "戻る" brings the launcher to the front.
    Form3(forms::Desktop& desktop, forms::Window& launcher);

    forms::Shape Shape5{this, Layout::row("Shape5")};  // panel: date, organisation
    forms::Shape Shape4{this, Layout::row("Shape4")};  // panel: venue
    forms::Shape Shape1{this, Layout::row("Shape1")};  // panel: bouts

    forms::ControlArray<forms::Label> Label1{this,
                                             Layout::array("Label1")};  // the captions and ＶＳ

    forms::TextBox hiduke{this, Layout::row("hiduke")};  // date
    forms::TextBox dantai{this, Layout::row("dantai")};  // organisation
    forms::TextBox taikai{this, Layout::row("taikai")};  // competition name
    forms::TextBox kaijo{this, Layout::row("kaijo")};    // venue

    forms::ControlArray<forms::TextBox> match{this, Layout::array("match")};     // 試合名
    forms::ControlArray<forms::CheckBox> champ{this, Layout::array("champ")};    // side A 王者
    forms::ControlArray<forms::TextBox> winner{this, Layout::array("winner")};   // side A
    forms::ControlArray<forms::TextBox> loser{this, Layout::array("loser")};     // side B
    forms::ControlArray<forms::CheckBox> champ2{this, Layout::array("champ2")};  // side B 王者

    forms::TextBox haikei{this, Layout::row("haikei")};     // picture name
    forms::Label Label2{this, Layout::row("Label2")};       // 画像ファイル名
    forms::FileList File1{this, Layout::row("File1")};      // "$*.txt"
    forms::Button Command1{this, Layout::row("Command1")};  // キャンセル
    forms::Button Command2{this, Layout::row("Command2")};  // 削除

    forms::MenuItem mnufile{this, Layout::row("mnufile")};            // ファイル
    forms::MenuItem mnunew{this, Layout::row("mnunew")};              // 新規作成
    forms::MenuItem mnuload{this, Layout::row("mnuload")};            // 読み込み
    forms::MenuItem mnusave{this, Layout::row("mnusave")};            // 記録
    forms::MenuItem mnudel{this, Layout::row("mnudel")};              // 削除
    forms::MenuItem mnuhtm{this, Layout::row("mnuhtm")};              // ＨＴＭＬ
    forms::MenuItem mnuback{this, Layout::row("mnuback")};            // 背景, not the way back
    forms::MenuItem mnublack{this, Layout::row("mnublack")};          // 黒
    forms::MenuItem mnublue{this, Layout::row("mnublue")};            // 青
    forms::MenuItem mnugreen{this, Layout::row("mnugreen")};          // 緑
    forms::MenuItem mnupink{this, Layout::row("mnupink")};            // ピンク
    forms::MenuItem mnubgrnd{this, Layout::row("mnubgrnd")};          // 背景 ランダム
    forms::MenuItem mnudefcolor{this, Layout::row("mnudefcolor")};    // 背景 設定色
    forms::MenuItem mnufc{this, Layout::row("mnufc")};                // 文字色
    forms::MenuItem mnufcwhite{this, Layout::row("mnufcwhite")};      // 文字色 白
    forms::MenuItem mnufcrnd{this, Layout::row("mnufcrnd")};          // 文字色 ランダム
    forms::MenuItem mnudeffcolor{this, Layout::row("mnudeffcolor")};  // 文字色 設定色
    forms::MenuItem mnuhtmop{this, Layout::row("mnuhtmop")};          // HTMLオプション
    forms::MenuItem mnuhtmcenter{this, Layout::row("mnuhtmcenter")};  // センター寄せ
    forms::MenuItem mnuon{this, Layout::row("mnuon")};                // センター寄せ オン
    forms::MenuItem mnuoff{this, Layout::row("mnuoff")};              // センター寄せ オフ
    forms::MenuItem mnupic{this, Layout::row("mnupic")};              // 背景画像
    forms::MenuItem mnushc{this, Layout::row("mnushc")};              // 試合表示色
    forms::MenuItem mnushcw{this, Layout::row("mnushcw")};            // 試合表示色 白
    forms::MenuItem mnushcd{this, Layout::row("mnushcd")};            // 試合表示色 設定色
    forms::MenuItem mnuback2{this, Layout::row("mnuback2")};          // 戻る

    std::int16_t flg = 0;    // 1: a pick in File1 loads it
    std::int16_t cent = -1;  // -1: the page body is centred
    std::int16_t shc = 0;    // -1: bout lines in white on the page
    std::string htc;         // the page's text colour, RRGGBB

    // Opening and closing
    void OpenCardWindow();
    void BackToLauncher();

    void NewCard();

    // Card files
    void SaveCard();
    void PickCardFile();
    // The card a card file holds, put on the window as a load does.
    void LoadCard(RecordReader& reader);
    void DeleteCardFile();

    // The colour all the labels share.
    BasicColour textColour() const { return Label1(kCardStoredTextLabel).foreColour(); }
    void setTextColour(BasicColour colour);

    // Page
    void WriteCardPage();

  private:
    std::vector<forms::Label*> labelsInOrder() const;

    forms::Window& launcher_;
    FilePanel panel_{File1, Command1, Command2, flg};
    PictureNameBox picture_{haikei, Label2};
    ColourCommands colours_{{
        [this] { return backColour(); },
        [this] { return textColour(); },
        [this](BasicColour c) { setBackColour(c); },
        [this](BasicColour c) { setTextColour(c); },
    }};
};

// Empties every text box, clears every check box, then whitens every text box.
void ClearCardSheet(Form3& card);

}  // namespace zelbrin
