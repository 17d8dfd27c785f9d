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

namespace zelbrin {

class Form2;

// The first results window: the event header and bouts 1-6.
class Form1 : public forms::Window {
  public:
    // The second results window and the launcher are only used once this one opens.
    Form1(forms::Desktop& desktop, Form2& second, forms::Window& launcher);

    forms::Shape Shape3{this, layoutRow("Shape3")};
    forms::Shape Shape2{this, layoutRow("Shape2")};
    forms::Shape Shape1{this, layoutRow("Shape1")};
    forms::ControlArray<forms::Label> Label1{this, resultsLayout1(), "Label1"};
    forms::TextBox hiduke{this, layoutRow("hiduke")};
    forms::TextBox dantai{this, layoutRow("dantai")};
    forms::TextBox taikai{this, layoutRow("taikai")};
    forms::TextBox kaijo{this, layoutRow("kaijo")};
    forms::TextBox kansyu{this, layoutRow("kansyu")};
    forms::ControlArray<forms::TextBox> match{this, resultsLayout1(), "match"};
    forms::ControlArray<forms::CheckBox> champ{this, resultsLayout1(), "champ"};
    forms::ControlArray<forms::TextBox> winner{this, resultsLayout1(), "winner"};
    forms::ControlArray<forms::TextBox> result{this, resultsLayout1(), "result"};
    forms::ControlArray<forms::TextBox> loser{this, resultsLayout1(), "loser"};
    forms::ControlArray<forms::CheckBox> champ2{this, resultsLayout1(), "champ2"};
    forms::ControlArray<forms::TextBox> comment{this, resultsLayout1(), "comment"};
    forms::TextBox haikei{this, layoutRow("haikei")};  // picture name
    forms::Label Label2{this, layoutRow("Label2")};
    forms::FileList File1{this, layoutRow("File1")};
    forms::Button Command1{this, layoutRow("Command1")};  // キャンセル
    forms::Button Command2{this, layoutRow("Command2")};  // 削除

    forms::MenuItem mnufile{this, layoutRow("mnufile")};
    forms::MenuItem mnunew{this, layoutRow("mnunew")};
    forms::MenuItem mnuload{this, layoutRow("mnuload")};
    forms::MenuItem mnusave{this, layoutRow("mnusave")};
    forms::MenuItem mnudel{this, layoutRow("mnudel")};
    forms::MenuItem mnuhtml{this, layoutRow("mnuhtml")};
    forms::MenuItem mnubg{this, layoutRow("mnubg")};
    forms::MenuItem mnublack{this, layoutRow("mnublack")};
    forms::MenuItem mnublue{this, layoutRow("mnublue")};
    forms::MenuItem mnugreen{this, layoutRow("mnugreen")};
    forms::MenuItem mnupink{this, layoutRow("mnupink")};
    forms::MenuItem mnurnd{this, layoutRow("mnurnd")};
    forms::MenuItem mnudefcolor{this, layoutRow("mnudefcolor")};
    forms::MenuItem mnufc{this, layoutRow("mnufc")};
    forms::MenuItem mnufwhite{this, layoutRow("mnufwhite")};
    forms::MenuItem mnufrnd{this, layoutRow("mnufrnd")};
    forms::MenuItem mnudeffcolor{this, layoutRow("mnudeffcolor")};
    forms::MenuItem mnuhtmopt{this, layoutRow("mnuhtmopt")};
    forms::MenuItem mnuhtmcent{this, layoutRow("mnuhtmcent")};
    forms::MenuItem mnuon{this, layoutRow("mnuon")};
    forms::MenuItem mnuoff{this, layoutRow("mnuoff")};
    forms::MenuItem mnuhtmv{this, layoutRow("mnuhtmv")};
    forms::MenuItem mnuhtmvon{this, layoutRow("mnuhtmvon")};
    forms::MenuItem mnuhtmvoff{this, layoutRow("mnuhtmvoff")};
    forms::MenuItem mnushc{this, layoutRow("mnushc")};
    forms::MenuItem mnushcw{this, layoutRow("mnushcw")};
    forms::MenuItem mnushcd{this, layoutRow("mnushcd")};
    forms::MenuItem mnupic{this, layoutRow("mnupic")};
    forms::MenuItem mnunext{this, layoutRow("mnunext")};
    forms::MenuItem mnuback{this, layoutRow("mnuback")};

    std::int16_t flg = 0;
    std::int16_t cent = -1;
    std::int16_t vflg = 0;
    std::int16_t shc = 0;
    std::string htc;
    std::string pic;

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
    void DeleteResultsFile();
    void WriteResultsPage();

    // Colours: the two "設定色"; the other entries are the shared colour commands.
    void StoredBackground();
    void StoredText();

    // The text colour, kept by every caption label alike.
    BasicColour textColour() const { return Label1(18).foreColour(); }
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
