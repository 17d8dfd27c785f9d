#include "common/blank_text.h"
#include "vornak/board/form2.h"

namespace vornak {

void Form2::StartRename() {
    // 1
    mflg = -1;
    // 2
    Text1.show();
}

void Form2::PlaceRenameBox(int index) {
    forms::Label& slot = Label1(index);
    // 1
    Text1.setTop(slot.top());
    // 2: right of the left column, left of the right column and of the champion slot.
    Text1.setLeft(index < 16 ? slot.left() + slot.width() : slot.left() - slot.width());
    // 3
    nm = static_cast<std::int16_t>(index);
}

void Form2::ConfirmRename(int keyCode) {
    // 1
    if (keyCode != forms::kEnterKey || isBlank(Text1.text()))
        return;
    // 2
    Label1(nm).setCaption(Text1.text());
    // 3
    Text1.hide();
    // 4
    Text1.setText("");
    // 5
    mflg = 0;
}

void Form2::ChangeTitle() {
    // 1
    const std::string answer =
        desktop().inputBox("新しいタイトルを入力して下さい", "タイトル変更", title.caption());
    // 2: Cancel and an emptied field both give the empty text.
    if (!answer.empty())
        title.setCaption(answer);
}

void Form2::TitleChange() {
    setCaption(title.caption());
}

}  // namespace vornak
