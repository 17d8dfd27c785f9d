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

    forms::Shape Shape3{this, layoutRow("Shape3")};  // panel: date, organisation
    forms::Shape Shape2{this, layoutRow("Shape2")};  // panel: venue, audience
    forms::Shape Shape1{this, layoutRow("Shape1")};  // panel: bouts
    forms::ControlArray<forms::Label> Label1{this, resultsLayout1(), "Label1"};  // the captions
    forms::TextBox hiduke{this, layoutRow("hiduke")};                            // date
    forms::TextBox dantai{this, layoutRow("dantai")};                            // organisation
    forms::TextBox taikai{this, layoutRow("taikai")};                            // competition name
    forms::TextBox kaijo{this, layoutRow("kaijo")};                              // venue
    forms::TextBox kansyu{this, layoutRow("kansyu")};                            // audience
    forms::ControlArray<forms::TextBox> match{this, resultsLayout1(), "match"};  // 試合名
    forms::ControlArray<forms::CheckBox> champ{this, resultsLayout1(), "champ"};  // 勝者の王者
    forms::ControlArray<forms::TextBox> winner{this, resultsLayout1(), "winner"};  // 勝者
    forms::ControlArray<forms::TextBox> result{this, resultsLayout1(), "result"};  // 結果
    forms::ControlArray<forms::TextBox> loser{this, resultsLayout1(), "loser"};    // 敗者
    forms::ControlArray<forms::CheckBox> champ2{this, resultsLayout1(), "champ2"};  // 敗者の王者
    forms::ControlArray<forms::TextBox> comment{this, resultsLayout1(), "comment"};  // 寸評
    forms::TextBox haikei{this, layoutRow("haikei")};                                // picture name
    forms::Label Label2{this, layoutRow("Label2")};       // 画像ファイル名
    forms::FileList File1{this, layoutRow("File1")};      // "#*.txt"
    forms::Button Command1{this, layoutRow("Command1")};  // キャンセル
    forms::Button Command2{this, layoutRow("Command2")};  // 削除

    forms::MenuItem mnufile{this, layoutRow("mnufile")};            // ファイル
    forms::MenuItem mnunew{this, layoutRow("mnunew")};              // 新規作成
    forms::MenuItem mnuload{this, layoutRow("mnuload")};            // 読み込み
    forms::MenuItem mnusave{this, layoutRow("mnusave")};            // 記録
    forms::MenuItem mnudel{this, layoutRow("mnudel")};              // 削除
    forms::MenuItem mnuhtml{this, layoutRow("mnuhtml")};            // ＨＴＭＬ
    forms::MenuItem mnubg{this, layoutRow("mnubg")};                // 背景
    forms::MenuItem mnublack{this, layoutRow("mnublack")};          // 黒
    forms::MenuItem mnublue{this, layoutRow("mnublue")};            // 青
    forms::MenuItem mnugreen{this, layoutRow("mnugreen")};          // 緑
    forms::MenuItem mnupink{this, layoutRow("mnupink")};            // ピンク
    forms::MenuItem mnurnd{this, layoutRow("mnurnd")};              // 背景 ランダム
    forms::MenuItem mnudefcolor{this, layoutRow("mnudefcolor")};    // 背景 設定色
    forms::MenuItem mnufc{this, layoutRow("mnufc")};                // 文字色
    forms::MenuItem mnufwhite{this, layoutRow("mnufwhite")};        // 文字色 白
    forms::MenuItem mnufrnd{this, layoutRow("mnufrnd")};            // 文字色 ランダム
    forms::MenuItem mnudeffcolor{this, layoutRow("mnudeffcolor")};  // 文字色 設定色
    forms::MenuItem mnuhtmopt{this, layoutRow("mnuhtmopt")};        // ＨＴＭＬオプション
    forms::MenuItem mnuhtmcent{this, layoutRow("mnuhtmcent")};      // センター寄せ
    forms::MenuItem mnuon{this, layoutRow("mnuon")};                // センター寄せ オン
    forms::MenuItem mnuoff{this, layoutRow("mnuoff")};              // センター寄せ オフ
    forms::MenuItem mnuhtmv{this, layoutRow("mnuhtmv")};            // ○×表示
    forms::MenuItem mnuhtmvon{this, layoutRow("mnuhtmvon")};        // ○×表示 オン
    forms::MenuItem mnuhtmvoff{this, layoutRow("mnuhtmvoff")};      // ○×表示 オフ
    forms::MenuItem mnushc{this, layoutRow("mnushc")};              // 試合表示色
    forms::MenuItem mnushcw{this, layoutRow("mnushcw")};            // 試合表示色 白
    forms::MenuItem mnushcd{this, layoutRow("mnushcd")};            // 試合表示色 設定色
    forms::MenuItem mnupic{this, layoutRow("mnupic")};              // 背景画像
    forms::MenuItem mnunext{this, layoutRow("mnunext")};            // 次の画面
    forms::MenuItem mnuback{this, layoutRow("mnuback")};            // 戻る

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
    static const forms::ControlSpec& layoutRow(const char* name) {
        return forms::specOf(resultsLayout1(), name);
    }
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
