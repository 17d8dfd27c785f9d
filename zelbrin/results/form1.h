#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/forms/control_array.h"
#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "zelbrin/results/results_layout.h"
#include "zelbrin/shared/colour_commands.h"
#include "zelbrin/shared/colour_options.h"
#include "zelbrin/shared/file_panel.h"
#include "zelbrin/shared/picture_box.h"

class RecordReader;

namespace zelbrin {

class Form2;

// The first results window: the event header and bouts 1-6.
class Form1 : public forms::Window {
  public:
    // The second results window and the launcher are only used once this one opens.
    Form1(forms::Desktop& desktop, Form2& second, forms::Window& launcher);

    forms::Shape Shape3{this, Layout::row("Shape3")};  // panel: date, organisation
    forms::Shape Shape2{this, Layout::row("Shape2")};  // panel: venue, audience
    forms::Shape Shape1{this, Layout::row("Shape1")};  // panel: bouts
    forms::ControlArray<forms::Label> Label1{this, Layout::array("Label1")};     // the captions
    forms::TextBox hiduke{this, Layout::row("hiduke")};                          // date
    forms::TextBox dantai{this, Layout::row("dantai")};                          // organisation
    forms::TextBox taikai{this, Layout::row("taikai")};                          // competition name
    forms::TextBox kaijo{this, Layout::row("kaijo")};                            // venue
    forms::TextBox kansyu{this, Layout::row("kansyu")};                          // audience
    forms::ControlArray<forms::TextBox> match{this, Layout::array("match")};     // 試合名
    forms::ControlArray<forms::CheckBox> champ{this, Layout::array("champ")};    // 勝者の王者
    forms::ControlArray<forms::TextBox> winner{this, Layout::array("winner")};   // 勝者
    forms::ControlArray<forms::TextBox> result{this, Layout::array("result")};   // 結果
    forms::ControlArray<forms::TextBox> loser{this, Layout::array("loser")};     // 敗者
    forms::ControlArray<forms::CheckBox> champ2{this, Layout::array("champ2")};  // 敗者の王者
    forms::ControlArray<forms::TextBox> comment{this, Layout::array("comment")};  // 寸評
    forms::TextBox haikei{this, Layout::row("haikei")};                           // picture name
    forms::Label Label2{this, Layout::row("Label2")};       // 画像ファイル名
    forms::FileList File1{this, Layout::row("File1")};      // "#*.txt"
    forms::Button Command1{this, Layout::row("Command1")};  // キャンセル
    forms::Button Command2{this, Layout::row("Command2")};  // 削除

    forms::MenuItem mnufile{this, Layout::row("mnufile")};            // ファイル
    forms::MenuItem mnunew{this, Layout::row("mnunew")};              // 新規作成
    forms::MenuItem mnuload{this, Layout::row("mnuload")};            // 読み込み
    forms::MenuItem mnusave{this, Layout::row("mnusave")};            // 記録
    forms::MenuItem mnudel{this, Layout::row("mnudel")};              // 削除
    forms::MenuItem mnuhtml{this, Layout::row("mnuhtml")};            // ＨＴＭＬ
    forms::MenuItem mnubg{this, Layout::row("mnubg")};                // 背景
    forms::MenuItem mnublack{this, Layout::row("mnublack")};          // 黒
    forms::MenuItem mnublue{this, Layout::row("mnublue")};            // 青
    forms::MenuItem mnugreen{this, Layout::row("mnugreen")};          // 緑
    forms::MenuItem mnupink{this, Layout::row("mnupink")};            // ピンク
    forms::MenuItem mnurnd{this, Layout::row("mnurnd")};              // 背景 ランダム
    forms::MenuItem mnudefcolor{this, Layout::row("mnudefcolor")};    // 背景 設定色
    forms::MenuItem mnufc{this, Layout::row("mnufc")};                // 文字色
    forms::MenuItem mnufwhite{this, Layout::row("mnufwhite")};        // 文字色 白
    forms::MenuItem mnufrnd{this, Layout::row("mnufrnd")};            // 文字色 ランダム
    forms::MenuItem mnudeffcolor{this, Layout::row("mnudeffcolor")};  // 文字色 設定色
    forms::MenuItem mnuhtmopt{this, Layout::row("mnuhtmopt")};        // ＨＴＭＬオプション
    forms::MenuItem mnuhtmcent{this, Layout::row("mnuhtmcent")};      // センター寄せ
    forms::MenuItem mnuon{this, Layout::row("mnuon")};                // センター寄せ オン
    forms::MenuItem mnuoff{this, Layout::row("mnuoff")};              // センター寄せ オフ
    forms::MenuItem mnuhtmv{this, Layout::row("mnuhtmv")};            // ○×表示
    forms::MenuItem mnuhtmvon{this, Layout::row("mnuhtmvon")};        // ○×表示 オン
    forms::MenuItem mnuhtmvoff{this, Layout::row("mnuhtmvoff")};      // ○×表示 オフ
    forms::MenuItem mnushc{this, Layout::row("mnushc")};              // 試合表示色
    forms::MenuItem mnushcw{this, Layout::row("mnushcw")};            // 試合表示色 白
    forms::MenuItem mnushcd{this, Layout::row("mnushcd")};            // 試合表示色 設定色
    forms::MenuItem mnupic{this, Layout::row("mnupic")};              // 背景画像
    forms::MenuItem mnunext{this, Layout::row("mnunext")};            // 次の画面
    forms::MenuItem mnuback{this, Layout::row("mnuback")};            // 戻る

    std::int16_t flg = 0;    // 1: a pick in File1 loads, 2: picks for 削除
    std::int16_t cent = -1;  // -1: the page body centred
    std::int16_t vflg = 0;   // -1: ○ and × on the page
    std::int16_t shc = 0;    // -1: bout lines white on the page
    std::string htc;         // the page's text colour, RRGGBB
    std::string pic;         // the page's background picture

    Form2& second() const { return second_; }

    // Opening, closing and moving between the windows
    void OpenResults();
    void ShowSecond();
    void BackToLauncher();

    // Sheet
    void NewSheet();

    // Results files and page
    void SaveResults();
    void PickResultsFile();
    // The sheet a results file holds, put on both windows as a load does.
    void LoadResults(RecordReader& reader);
    void DeleteResultsFile();
    void WriteResultsPage();

    // Colours: the two "設定色"; the other entries are the shared colour commands.
    void StoredBackground();
    void StoredText();

    // The text colour, kept by every caption label alike.
    BasicColour textColour() const { return Label1(kResultsBoutNameHeading).foreColour(); }
    // Every Label1 of both windows, Form1's first.
    std::vector<forms::Label*> captionLabels() const;

  private:
    using Layout = forms::Layout<kResultsRows1, resultsLayout1>;
    // Both windows' back colour.
    void paintBack(BasicColour colour);
    // The file list pattern set again, then the stored colours on both windows.
    ColourOptions ApplyStoredColours();

    Form2& second_;
    forms::Window& launcher_;
    FilePanel panel_{File1, Command1, Command2, flg};
    PictureNameBox picture_{haikei, Label2};
    ColourCommands colours_{{
        [this] { return backColour(); },
        [this] { return textColour(); },
        [this](BasicColour c) { paintBack(c); },
        [this](BasicColour c) { paintLabels(captionLabels(), c); },
    }};
};

}  // namespace zelbrin
