#include "common/blank_text.h"
#include "vornak/board/form2.h"

namespace vornak {

void Form2::StartRename() {
    mflg = -1;
    Text1.show();
}

void Form2::PlaceRenameBox(int index) {
    forms::Label& slot = Label1(index);
    // the box goes on the slot's row
    Text1.setTop(slot.top());
    // Right of the left column, left of the right column and of the champion slot.
    Text1.setLeft(index < 16 ? slot.left() + slot.width() : slot.left() - slot.width());
    // the slot that the box renames
    nm = static_cast<std::int16_t>(index);
}

void Form2::ConfirmRename(int keyCode) {
    // only Enter with a name that is not blank renames
    if (keyCode != forms::kEnterKey || isBlank(Text1.text()))
        return;
    Label1(nm).setCaption(Text1.text());
    Text1.hide();
    Text1.setText("");
    mflg = 0;
    DescribeSlots();
}

void Form2::ChangeTitle() {
    const std::string answer =
        desktop().inputBox("新しいタイトルを入力して下さい", "タイトル変更", title.caption());
    // Cancel and an emptied field both give the empty text.
    if (!answer.empty())
        title.setCaption(answer);
}

void Form2::TitleChange() {
    setCaption(title.caption());
    // An empty title bar still leaves the window a name.
    setAccessibleText({title.caption().empty() ? "トーナメント表" : title.caption(), ""});
}

}  // namespace vornak
