#include <string>

#include "vornak/entry/entrant_files.h"
#include "vornak/entry/form1.h"

namespace vornak {

namespace {
constexpr int kMostEntrants = 32;
}

void Form1::ShowCount() {
    Label2.setCaption(std::to_string(List1.count()));
}

void Form1::WriteEntrantFile() {
    writeTextRecords(desktop(), kEntrantFile, List1.items(), kEntrantFileCap);
}

// Every step runs; a file that cannot be written is reported and the rest goes on.
void Form1::RegisterEntrant() {
    // an empty name box only beeps
    if (Text1.text().empty()) {
        desktop().beep();
        return;
    }
    // the list is full
    if (List1.count() >= kMostEntrants) {
        desktop().messageBox("登録は３２人までです。", forms::Buttons::Ok);
        desktop().beep();
        return;
    }
    // the name goes to the end of all three lists
    const std::string name = Text1.text();
    List1.addItem(name);
    List2.addItem(name);
    List3.addItem(name);
    WriteEntrantFile();
    Text1.setText("");
    // the competition name is kept too
    writeTextRecords(desktop(), kCompetitionFile, {Text2.text()}, kCompetitionFileCap);
    desktop().setFocus(Text1);
    ShowCount();
    settle();
    desktop().announce(name + " を登録しました 登録者数 " + Label2.caption());
}

// The first failing list step skips the other list steps. Once the entry list has
// changed, vornak.txt is rewritten so that it keeps matching it.
void Form1::InsertEntrant() {
    // an empty name box only beeps
    if (Text1.text().empty()) {
        desktop().beep();
        return;
    }
    const int s = List1.listIndex();
    if (List1.insertItem(Text1.text(), s)) {
        // 4 (the working copy takes it at s too), 5
        if (List2.insertItem(Text1.text(), s))
            (void)List3.insertItem(Text1.text(), s);
        WriteEntrantFile();
        settle();
    }
    desktop().beep();
    ShowCount();
}

// As InsertEntrant: the file follows the entry list whenever that list changed.
void Form1::DeleteEntrant() {
    const int s = List1.listIndex();
    if (List1.removeItem(s)) {
        if (List2.removeItem(s))
            (void)List3.removeItem(s);
        WriteEntrantFile();
        settle();
    }
    desktop().beep();
    ShowCount();
}

void Form1::ClearEntrants() {
    List1.clear();
    List2.clear();
    ShowCount();
}

}  // namespace vornak
