#include "vornak/entry/form1.h"

#include "common/record_file.h"
#include "vornak/entry/entrant_files.h"

namespace vornak {

Form1::Form1(forms::Desktop& desktop) : forms::Window(desktop, Layout::row("Form1")) {
    Load = [this] { OpenEntryWindow(); };
    Command1.Click = [this] { RegisterEntrant(); };
    Command3.Click = [this] { DeleteEntrant(); };
    Command5.Click = [this] { InsertEntrant(); };
    Command2.Click = [this] { ClearEntrants(); };
    Command6.Click = [this] { DrawOrder(); };
    Command4.Click = [this] { MakeTable(); };
    Command7.Click = [this] { ExitProgram(); };
    // Enter in the name box registers, as 登録 does.
    Text1.KeyPress = [this](int keyCode) {
        if (keyCode == forms::kEnterKey)
            RegisterEntrant();
    };
}

// Every step runs; nothing is reported.
void Form1::OpenEntryWindow() {
    // One change per list, so that a long file is shown at once.
    std::vector<std::string> names =
        readTextItems(kEntrantFile, kEntrantFileCap, kMostEntrantItems);
    List1.addItems(names);
    List2.addItems(names);
    List3.addItems(std::move(names));
    // the competition name
    if (auto reader = RecordReader::open(kCompetitionFile, kCompetitionFileCap))
        if (auto name = reader->readText())
            Text2.setText(std::move(*name));
    ShowCount();
}

void Form1::MakeTable() {
    // A board that is open closes first; it opens again from its layout, as a new one.
    if (board_.isOpen())
        board_.close();
    tableMade_ = true;
    board_.show();
    if (boardOpened)
        boardOpened(board_);
}

void Form1::ExitProgram() {
    if (board_.isOpen())
        board_.close();
    close();
    desktop().end();
}

}  // namespace vornak
