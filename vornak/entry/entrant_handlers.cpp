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
    writeTextRecords(desktop(), kEntrantFile, List1.items());
}

// Every step runs; a file that cannot be written is reported and the rest goes on.
void Form1::RegisterEntrant() {
    // 1
    if (Text1.text().empty()) {
        desktop().beep();
        return;
    }
    // 2
    if (List1.count() >= kMostEntrants) {
        desktop().messageBox("登録は３２人までです。", forms::Buttons::Ok);
        desktop().beep();
        return;
    }
    // 3
    List1.addItem(Text1.text());
    List2.addItem(Text1.text());
    List3.addItem(Text1.text());
    // 4
    WriteEntrantFile();
    // 5
    Text1.setText("");
    // 6
    writeTextRecords(desktop(), kCompetitionFile, {Text2.text()});
    // 7
    desktop().setFocus(Text1);
    // 8
    ShowCount();
}

// The first failing list step skips the other list steps. Once the entry list has
// changed, vornak.txt is rewritten so that it keeps matching it.
void Form1::InsertEntrant() {
    // 1
    if (Text1.text().empty()) {
        desktop().beep();
        return;
    }
    // 2
    const int s = List1.listIndex();
    // 3
    if (List1.insertItem(Text1.text(), s)) {
        // 4 (the working copy takes it at s too), 5
        if (List2.insertItem(Text1.text(), s))
            (void)List3.insertItem(Text1.text(), s);
        // 6
        WriteEntrantFile();
    }
    // 7
    desktop().beep();
    // 8
    ShowCount();
}

// As InsertEntrant: the file follows the entry list whenever that list changed.
void Form1::DeleteEntrant() {
    // 1
    const int s = List1.listIndex();
    // 2
    if (List1.removeItem(s)) {
        if (List2.removeItem(s))
            (void)List3.removeItem(s);
        // 3
        WriteEntrantFile();
    }
    // 4
    desktop().beep();
    // 5
    ShowCount();
}

void Form1::ClearEntrants() {
    // 1
    List1.clear();
    List2.clear();
    // 2
    ShowCount();
}

}  // namespace vornak
