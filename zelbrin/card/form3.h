#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "zelbrin/card/card_layout.h"

namespace zelbrin {

// The match card window.
class Form3 : public forms::Window {
    template <typename T, std::size_t N>
    using Array = std::array<std::unique_ptr<T>, N>;

    template <typename T, std::size_t N>
    static Array<T, N> makeArray(Form3* card, const char* name) {
        Array<T, N> all;
        for (std::size_t i = 0; i < N; ++i)
            all[i] = std::make_unique<T>(card, layoutRow(name, static_cast<int>(i)));
        return all;
    }
    static const forms::ControlSpec& layoutRow(const char* name, int index = -1) {
        return forms::specOf(cardLayout(), name, index);
    }

  public:
    // "戻る" brings the launcher to the front.
    Form3(forms::Desktop& desktop, forms::Window& launcher);

    forms::Shape Shape5{this, layoutRow("Shape5")};
    forms::Shape Shape4{this, layoutRow("Shape4")};
    forms::Shape Shape1{this, layoutRow("Shape1")};

  private:
    Array<forms::Label, kCardLabels> labels_ = makeArray<forms::Label, kCardLabels>(this, "Label1");

  public:
    forms::TextBox hiduke{this, layoutRow("hiduke")};  // date
    forms::TextBox dantai{this, layoutRow("dantai")};  // organisation
    forms::TextBox taikai{this, layoutRow("taikai")};  // competition name
    forms::TextBox kaijo{this, layoutRow("kaijo")};    // venue

  private:
    Array<forms::TextBox, kCardBouts> match_ = makeArray<forms::TextBox, kCardBouts>(this, "match");
    Array<forms::CheckBox, kCardBouts> champ_ =
        makeArray<forms::CheckBox, kCardBouts>(this, "champ");
    Array<forms::TextBox, kCardBouts> winner_ =
        makeArray<forms::TextBox, kCardBouts>(this, "winner");
    Array<forms::TextBox, kCardBouts> loser_ = makeArray<forms::TextBox, kCardBouts>(this, "loser");
    Array<forms::CheckBox, kCardBouts> champ2_ =
        makeArray<forms::CheckBox, kCardBouts>(this, "champ2");

  public:
    forms::Label& Label1(int i) { return *labels_.at(static_cast<std::size_t>(i)); }
    forms::TextBox& match(int i) { return *match_.at(static_cast<std::size_t>(i)); }
    forms::TextBox& winner(int i) { return *winner_.at(static_cast<std::size_t>(i)); }  // side A
    forms::TextBox& loser(int i) { return *loser_.at(static_cast<std::size_t>(i)); }    // side B
    forms::CheckBox& champ(int i) { return *champ_.at(static_cast<std::size_t>(i)); }
    forms::CheckBox& champ2(int i) { return *champ2_.at(static_cast<std::size_t>(i)); }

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
    forms::MenuItem mnuhtm{this, layoutRow("mnuhtm")};
    forms::MenuItem mnuback{this, layoutRow("mnuback")};
    forms::MenuItem mnublack{this, layoutRow("mnublack")};
    forms::MenuItem mnublue{this, layoutRow("mnublue")};
    forms::MenuItem mnugreen{this, layoutRow("mnugreen")};
    forms::MenuItem mnupink{this, layoutRow("mnupink")};
    forms::MenuItem mnubgrnd{this, layoutRow("mnubgrnd")};
    forms::MenuItem mnudefcolor{this, layoutRow("mnudefcolor")};
    forms::MenuItem mnufc{this, layoutRow("mnufc")};
    forms::MenuItem mnufcwhite{this, layoutRow("mnufcwhite")};
    forms::MenuItem mnufcrnd{this, layoutRow("mnufcrnd")};
    forms::MenuItem mnudeffcolor{this, layoutRow("mnudeffcolor")};
    forms::MenuItem mnuhtmop{this, layoutRow("mnuhtmop")};
    forms::MenuItem mnuhtmcenter{this, layoutRow("mnuhtmcenter")};
    forms::MenuItem mnuon{this, layoutRow("mnuon")};
    forms::MenuItem mnuoff{this, layoutRow("mnuoff")};
    forms::MenuItem mnupic{this, layoutRow("mnupic")};
    forms::MenuItem mnushc{this, layoutRow("mnushc")};
    forms::MenuItem mnushcw{this, layoutRow("mnushcw")};
    forms::MenuItem mnushcd{this, layoutRow("mnushcd")};
    forms::MenuItem mnuback2{this, layoutRow("mnuback2")};

    std::int16_t flg = 0;    // 1: a pick in File1 loads it
    std::int16_t cent = -1;  // -1: the page body is centred
    std::int16_t shc = 0;    // -1: bout lines in white on the page
    std::string htc;         // the page's text colour, RRGGBB

    // Opening and closing
    void OpenCardWindow();
    void BackToLauncher();

    // Panels, picture name, champion marks
    void NewCard();
    void ShowLoadList();
    void ShowDeleteList();
    void CancelList();
    void ShowPictureName();
    void HidePictureName();
    void ChampionClick(int i);
    void Champion2Click(int i);

    // Page options
    void SetCentring(bool on);
    void SetBoutColour(bool white);

    // Card files
    void SaveCard();
    void PickCardFile();
    void DeleteCardFile();

    // Colours
    void SetBackground(BasicColour colour);
    void RandomBackground();
    void StoredColours();
    void WhiteText();
    void RandomText();
    BasicColour textColour() { return Label1(1).foreColour(); }
    void setTextColour(BasicColour colour);

    // Page
    void WriteCardPage();

  private:
    forms::Window& launcher_;
};

// Empties every text box, clears every check box, then whitens every text box.
void ClearCardSheet(Form3& card);

}  // namespace zelbrin
