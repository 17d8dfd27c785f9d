#include "common/blank_text.h"
#include "vornak/board/form2.h"

namespace vornak {

void Form2::setRenameMode(bool on) {
    mflg = on ? -1 : 0;
    setFocusMark(on ? FocusMark::Mode : FocusMark::Plain);
}

void Form2::StartRename() {
    setRenameMode(true);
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
    // The name is typed next: into the box, where it shows.
    if (Text1.visible())
        desktop().setFocus(Text1);
}

void Form2::ConfirmRename(int keyCode) {
    // only Enter with a name that is not blank renames
    if (keyCode != forms::kEnterKey || isBlank(Text1.text()))
        return;
    Label1(nm).setCaption(Text1.text());
    // back to the slot just renamed
    desktop().setFocus(Label1(nm));
    Text1.hide();
    Text1.setText("");
    setRenameMode(false);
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
