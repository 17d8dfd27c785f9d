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
    static const forms::ControlSpec& layoutRow(const char* name, int index = -1) {
        return forms::specOf(cardLayout(), name, index);
    }

  public:
    // "戻る" brings the launcher to the front.
    Form3(forms::Desktop& desktop, forms::Window& launcher);

    forms::Shape Shape5{this, layoutRow("Shape5")};  // panel: date, organisation
    forms::Shape Shape4{this, layoutRow("Shape4")};  // panel: venue
    forms::Shape Shape1{this, layoutRow("Shape1")};  // panel: bouts

    forms::ControlArray<forms::Label> Label1{this, cardLayout(),
                                             "Label1"};  // the captions and ＶＳ

    forms::TextBox hiduke{this, layoutRow("hiduke")};  // date
    forms::TextBox dantai{this, layoutRow("dantai")};  // organisation
    forms::TextBox taikai{this, layoutRow("taikai")};  // competition name
    forms::TextBox kaijo{this, layoutRow("kaijo")};    // venue

    forms::ControlArray<forms::TextBox> match{this, cardLayout(), "match"};     // 試合名
    forms::ControlArray<forms::CheckBox> champ{this, cardLayout(), "champ"};    // side A 王者
    forms::ControlArray<forms::TextBox> winner{this, cardLayout(), "winner"};   // side A
    forms::ControlArray<forms::TextBox> loser{this, cardLayout(), "loser"};     // side B
    forms::ControlArray<forms::CheckBox> champ2{this, cardLayout(), "champ2"};  // side B 王者

    forms::TextBox haikei{this, layoutRow("haikei")};     // picture name
    forms::Label Label2{this, layoutRow("Label2")};       // 画像ファイル名
    forms::FileList File1{this, layoutRow("File1")};      // "$*.txt"
    forms::Button Command1{this, layoutRow("Command1")};  // キャンセル
    forms::Button Command2{this, layoutRow("Command2")};  // 削除

    forms::MenuItem mnufile{this, layoutRow("mnufile")};            // ファイル
    forms::MenuItem mnunew{this, layoutRow("mnunew")};              // 新規作成
    forms::MenuItem mnuload{this, layoutRow("mnuload")};            // 読み込み
    forms::MenuItem mnusave{this, layoutRow("mnusave")};            // 記録
    forms::MenuItem mnudel{this, layoutRow("mnudel")};              // 削除
    forms::MenuItem mnuhtm{this, layoutRow("mnuhtm")};              // ＨＴＭＬ
    forms::MenuItem mnuback{this, layoutRow("mnuback")};            // 背景, not the way back
    forms::MenuItem mnublack{this, layoutRow("mnublack")};          // 黒
    forms::MenuItem mnublue{this, layoutRow("mnublue")};            // 青
    forms::MenuItem mnugreen{this, layoutRow("mnugreen")};          // 緑
    forms::MenuItem mnupink{this, layoutRow("mnupink")};            // ピンク
    forms::MenuItem mnubgrnd{this, layoutRow("mnubgrnd")};          // 背景 ランダム
    forms::MenuItem mnudefcolor{this, layoutRow("mnudefcolor")};    // 背景 設定色
    forms::MenuItem mnufc{this, layoutRow("mnufc")};                // 文字色
    forms::MenuItem mnufcwhite{this, layoutRow("mnufcwhite")};      // 文字色 白
    forms::MenuItem mnufcrnd{this, layoutRow("mnufcrnd")};          // 文字色 ランダム
    forms::MenuItem mnudeffcolor{this, layoutRow("mnudeffcolor")};  // 文字色 設定色
    forms::MenuItem mnuhtmop{this, layoutRow("mnuhtmop")};          // HTMLオプション
    forms::MenuItem mnuhtmcenter{this, layoutRow("mnuhtmcenter")};  // センター寄せ
    forms::MenuItem mnuon{this, layoutRow("mnuon")};                // センター寄せ オン
    forms::MenuItem mnuoff{this, layoutRow("mnuoff")};              // センター寄せ オフ
    forms::MenuItem mnupic{this, layoutRow("mnupic")};              // 背景画像
    forms::MenuItem mnushc{this, layoutRow("mnushc")};              // 試合表示色
    forms::MenuItem mnushcw{this, layoutRow("mnushcw")};            // 試合表示色 白
    forms::MenuItem mnushcd{this, layoutRow("mnushcd")};            // 試合表示色 設定色
    forms::MenuItem mnuback2{this, layoutRow("mnuback2")};          // 戻る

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

    // The colour all 31 labels share; the stored pair takes it from Label1(1).
    BasicColour textColour() const { return Label1(1).foreColour(); }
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
