#include <string>

#include "common/blank_text.h"
#include "common/record_file.h"
#include "common/safe_file.h"
#include "vornak/board/bracket_file_format.h"
#include "vornak/board/form2.h"

namespace vornak {

namespace {

BracketContents contentsOf(Form2& board) {
    BracketContents contents;
    for (int k = 1; k <= bracket::kMarks; ++k)
        contents.marks[static_cast<std::size_t>(k - 1)] = board.marked(bracket::markLines(k).stub);
    for (int i = 0; i <= bracket::kChampionSlot; ++i)
        contents.captions[static_cast<std::size_t>(i)] = board.Label1(i).caption();
    contents.title = board.title.caption();
    return contents;
}

}  // namespace

void Form2::SaveBracket() {
    forms::Desktop& person = desktop();
    const std::string text = title.caption();
    if (isBlank(text)) {
        person.messageBox("タイトルが入力されていません", forms::Buttons::Ok);
        return;
    }
    const std::string name = bracketFileName(text);
    if (!isSafeFileName(name)) {
        person.messageBox(name + "はファイル名に使えない文字を含んでいます。", forms::Buttons::Ok);
        return;
    }
    if (person.messageBox(text + "を記録しますか？", forms::Buttons::OkCancel, "ファイルの記録") !=
        forms::Answer::Ok) {
        return;
    }
    if (!writeRecordFile(name, {bracketRecord(contentsOf(*this))})) {
        person.messageBox(name + "を書き込めませんでした。", forms::Buttons::Ok);
        return;
    }
    person.beep();
}

void Form2::ShowLoadList() {
    // Setting the pattern reads the directory, so one read serves listing and showing.
    File1.setPattern(kBracketFilePattern);
    File1.show();
    Command1.hide();
    dflg = 0;
}

void Form2::ShowDeleteList() {
    File1.show();
    Command1.show();
    dflg = -1;
}

void Form2::PickBracketFile() {
    // In delete mode the click only picks the name the delete button acts on.
    if (dflg == -1)
        return;

    const std::string name = File1.fileName();
    auto reader = RecordReader::open(name);
    if (!reader) {
        desktop().messageBox(name + "を読み込めませんでした。", forms::Buttons::Ok);
    } else {
        const BracketContents contents = readBracket(*reader);
        for (int n = 1; n <= bracket::kLines; ++n)
            Line(n).setColour(kBlack);
        for (int k = 1; k <= bracket::kMarks; ++k) {
            if (!contents.marks[static_cast<std::size_t>(k - 1)])
                continue;
            const bracket::MarkLines lines = bracket::markLines(k);
            Line(lines.stub).setColour(kRed);
            Line(lines.second).setColour(kRed);
        }
        for (int i = 0; i <= bracket::kChampionSlot; ++i)
            Label1(i).setCaption(contents.captions[static_cast<std::size_t>(i)]);
        title.setCaption(contents.title.value_or(titleFromFileName(name)));
        DescribeSlots();
    }
    File1.refresh();
    File1.hide();
}

void Form2::DeleteBracketFile() {
    forms::Desktop& person = desktop();
    const std::string name = File1.fileName();
    if (person.messageBox(name + "を削除しますか？", forms::Buttons::OkCancel, "ファイルの削除") ==
        forms::Answer::Ok) {
        // With no name picked there is nothing to delete.
        if (!name.empty() && !removeFile(name))
            person.messageBox(name + "を削除できませんでした。", forms::Buttons::Ok);
        File1.refresh();
    }
    File1.hide();
    Command1.hide();
    dflg = 0;
}

void Form2::HideBoardPanels() {
    Text1.hide();
    File1.hide();
    Command1.hide();
    dflg = 0;
}

}  // namespace vornak
