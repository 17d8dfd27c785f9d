/*
 * Declares the second half of the results sheet as a window whose controls are each built from a
 * row of resultsLayout2(), found by name. It holds no sheet logic; Form1 reads and fills these
 * controls.
 */
#pragma once

#include "common/forms/control_array.h"
#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "zelbrin/results/results_layout.h"

namespace zelbrin {

class Form1;

// The second results window: bouts 7-12.
class Form2 : public forms::Window {
  public:
    // Form4 declares results1 before results2, so first is fully built when this constructor uses
    // it.
    Form2(forms::Desktop& desktop, Form1& first);

    forms::Shape Shape1{this, layoutRow("Shape1")};                               // panel: bouts
    forms::ControlArray<forms::Label> Label1{this, resultsLayout2(), "Label1"};   // the captions
    // Bout controls have the sheet-wide indexes 6 to 11 here, not 0 to 5.
    forms::ControlArray<forms::TextBox> match{this, resultsLayout2(), "match"};   // 試合名
    forms::ControlArray<forms::CheckBox> champ{this, resultsLayout2(), "champ"};  // 勝者の王者
    forms::ControlArray<forms::TextBox> winner{this, resultsLayout2(), "winner"};  // 勝者
    forms::ControlArray<forms::TextBox> result{this, resultsLayout2(), "result"};  // 結果
    forms::ControlArray<forms::TextBox> loser{this, resultsLayout2(), "loser"};    // 敗者
    forms::ControlArray<forms::CheckBox> champ2{this, resultsLayout2(), "champ2"};  // 敗者の王者
    forms::ControlArray<forms::TextBox> comment{this, resultsLayout2(), "comment"};  // 寸評

    forms::MenuItem mnubefore{this, layoutRow("mnubefore")};  // 前の画面
    forms::MenuItem mnuback{this, layoutRow("mnuback")};      // 戻る

  private:
    // Static, so that the base class initialiser can call it before the object exists.
    static const forms::ControlSpec& layoutRow(const char* name) {
        return forms::specOf(resultsLayout2(), name);
    }

    Form1& first_;
};

}  // namespace zelbrin
