#pragma once

#include <functional>

#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "vornak/board/form2.h"
#include "vornak/entry/entry_layout.h"

namespace vornak {

// The entry window: the entrants, the competition name and the draw.
class Form1 : public forms::Window {
  public:
    explicit Form1(forms::Desktop& desktop);

    forms::Picture Image1{this, Layout::row("Image1")};     // the banner
    forms::Label Label1{this, Layout::row("Label1")};       // 大会名
    forms::TextBox Text2{this, Layout::row("Text2")};       // competition name
    forms::ListBox List1{this, Layout::row("List1")};       // entry list
    forms::Button Command1{this, Layout::row("Command1")};  // 登録
    forms::Button Command3{this, Layout::row("Command3")};  // 削除
    forms::Button Command5{this, Layout::row("Command5")};  // 挿入
    forms::Button Command2{this, Layout::row("Command2")};  // 全クリア
    forms::Button Command6{this, Layout::row("Command6")};  // 抽選
    forms::Button Command4{this, Layout::row("Command4")};  // 表作成
    forms::Button Command7{this, Layout::row("Command7")};  // 終了
    forms::TextBox Text1{this, Layout::row("Text1")};       // name box
    forms::ListBox List3{this, Layout::row("List3")};       // drawn order
    forms::ListBox List2{this, Layout::row("List2")};       // working copy, the draw's pool
    forms::Label Label3{this, Layout::row("Label3")};       // 登録者数
    forms::Label Label2{this, Layout::row("Label2")};       // entrant count

    int lc = 0;  // names still to be drawn

    // Register
    void OpenEntryWindow();
    void RegisterEntrant();
    void InsertEntrant();
    void DeleteEntrant();
    void ClearEntrants();
    void WriteEntrantFile();

    // Draw and exit
    void DrawOrder();
    void MakeTable();
    void ExitProgram();

    // The open or last board, null before the first 表作成.
    Form2* board() { return tableMade_ ? &board_ : nullptr; }
    // Told of each board once it has opened.
    std::function<void(Form2&)> boardOpened;

  private:
    using Layout = forms::Layout<kEntryRows, entryLayout>;
    void ShowCount();

    // The one board, opened by each 表作成; it reads the drawn order and the competition name
    // only when it opens.
    Form2 board_{desktop(), List3, Text2};
    bool tableMade_ = false;
};

}  // namespace vornak
