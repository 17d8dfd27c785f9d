#pragma once

#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "zelbrin/results/form1.h"
#include "zelbrin/results/form2.h"
#include "zelbrin/results/launcher_layout.h"

namespace zelbrin {

// The launcher: the program's first window, behind every other one. It owns the results
// windows; the card window is handed to it once made.
class Form4 : public forms::Window {
  public:
    explicit Form4(forms::Desktop& desktop);

    forms::Picture Image1{this, Layout::row("Image1")};     // the banner
    forms::Button Command2{this, Layout::row("Command2")};  // 結果登録
    forms::Button Command1{this, Layout::row("Command1")};  // カード登録
    forms::Button Command3{this, Layout::row("Command3")};  // 終了

    Form1 results1{desktop(), results2, *this};
    Form2 results2{desktop(), results1};

    void setCardWindow(forms::Window& card);

    void ShowResults();
    void ShowCard();
    void EndProgram();
    void CloseOthers();

  private:
    using Layout = forms::Layout<kLauncherRows, launcherLayout>;

    forms::Window* card_ = nullptr;
};

}  // namespace zelbrin
