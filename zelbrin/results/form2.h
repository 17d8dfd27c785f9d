/*
 * Declares the second results window, which carries on the bout rows of the first and holds no
 * sheet state beyond its controls. Their places and captions come from the resultsLayout2 table.
 */
#pragma once

#include "common/forms/control_array.h"
#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "zelbrin/results/results_layout.h"

namespace zelbrin {

// A declaration is enough for the reference below, and form1.h does the same for Form2, so neither
// header includes the other.
class Form1;

// The second results window: bouts 7-12.
class Form2 : public forms::Window {
  public:
    // The first window must already be built, since the constructor passes it to shareScaleOf, and
    // it must outlive this one.
    Form2(forms::Desktop& desktop, Form1& first);

    forms::Shape Shape1{this, Layout::row("Shape1")};                             // panel: bouts
    // Indexes 6 to 11 caption the bouts, 18 to 21 head the columns, and 0 and 1 are the "王者"
    // headings.
    forms::ControlArray<forms::Label> Label1{this, Layout::array("Label1")};      // the captions
    forms::ControlArray<forms::TextBox> match{this, Layout::array("match")};      // 試合名
    forms::ControlArray<forms::CheckBox> champ{this, Layout::array("champ")};     // 勝者の王者
    forms::ControlArray<forms::TextBox> winner{this, Layout::array("winner")};    // 勝者
    forms::ControlArray<forms::TextBox> result{this, Layout::array("result")};    // 結果
    forms::ControlArray<forms::TextBox> loser{this, Layout::array("loser")};      // 敗者
    forms::ControlArray<forms::CheckBox> champ2{this, Layout::array("champ2")};   // 敗者の王者
    forms::ControlArray<forms::TextBox> comment{this, Layout::array("comment")};  // 寸評

    forms::MenuItem mnubefore{this, Layout::row("mnubefore")};  // 前の画面
    forms::MenuItem mnuback{this, Layout::row("mnuback")};      // 戻る

  private:
    using Layout = forms::Layout<kResultsRows2, resultsLayout2>;

    Form1& first_;
};

}  // namespace zelbrin
