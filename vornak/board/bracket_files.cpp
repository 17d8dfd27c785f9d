/*
 * Moves a bracket between the board's controls and its record file, and runs the menus for loading
 * and deleting such files. Saving goes from the title to a file name, a confirmation and a write
 * of what contents() gathers; loading goes from the picked name through a reader to
 * showContents(). Loading and deleting share one file list, and dflg tells which of the two a
 * click in it serves.
 */
#include <string>

#include "common/blank_text.h"
#include "common/forms/file_messages.h"
#include "common/record_file.h"
#include "common/safe_file.h"
#include "vornak/board/bracket_file_format.h"
#include "vornak/board/form2.h"

namespace vornak {

// The marks have no store of their own here: mark k is read back from the colour of its stub line
// and kept at index k - 1.
BracketContents Form2::contents() {
    BracketContents contents;
    for (int k = 1; k <= bracket::kMarks; ++k)
        contents.marks[static_cast<std::size_t>(k - 1)] = marked(bracket::markLines(k).stub);
    for (int i = 0; i <= bracket::kChampionSlot; ++i)
        contents.captions[static_cast<std::size_t>(i)] = Label1(i).caption();
    contents.title = title.caption();
    return contents;
}

void Form2::showContents(const BracketContents& contents) {
    // The loop below only turns lines red, so without this reset the marks of the bracket shown
    // before would stay.
    for (int n = 1; n <= bracket::kLines; ++n)
        Line(n).setColour(kBlack);
    for (int k = 1; k <= bracket::kMarks; ++k) {
        if (!contents.marks[static_cast<std::size_t>(k - 1)])
            continue;
        // Marks 61 and 62 both name Line123 as second line, so either finalist's mark reddens the
        // champion line.
        const bracket::MarkLines lines = bracket::markLines(k);
        Line(lines.stub).setColour(kRed);
        Line(lines.second).setColour(kRed);
    }
    for (int i = 0; i <= bracket::kChampionSlot; ++i)
        Label1(i).setCaption(contents.captions[static_cast<std::size_t>(i)]);
    if (contents.title)
        title.setCaption(*contents.title);
    // Runs last because the descriptions are worked out from the captions and marks set above.
    DescribeSlots();
}

void Form2::SaveBracket() {
    forms::Desktop& person = desktop();
    const std::string text = title.caption();
    if (isBlank(text)) {
        person.messageBox("タイトルが入力されていません", forms::Buttons::Ok);
        return;
    }
    const std::string name = bracketFileName(text);
    if (forms::refuseFileName(person, name))
        return;
    if (person.messageBox(text + "を記録しますか？", forms::Buttons::OkCancel, "ファイルの記録") !=
        forms::Answer::Ok) {
        return;
    }
    const RecordWrite write = replaceRecordFile(name, {bracketRecord(contents())}, kBracketFileCap);
    // Told before the result is checked, so the person hears of a kept file even when the write
    // failed.
    if (!write.keptAs.empty())
        forms::tellKeptFile(person, name, write.keptAs);
    if (!write) {
        person.messageBox(name + "を書き込めませんでした。", forms::Buttons::Ok);
        return;
    }
    settle();
    person.beep();
    person.announce(name + " に記録しました");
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
    auto reader = RecordReader::open(name, kBracketFileCap);
    if (!reader) {
        desktop().messageBox(name + "を読み込めませんでした。", forms::Buttons::Ok);
    } else {
        BracketContents contents = readBracket(*reader);
        if (!contents.title)
            contents.title = titleFromFileName(name);
        showContents(contents);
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
    // Reached on Cancel too: delete mode ends either way, and the next delete starts again from
    // ShowDeleteList().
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
