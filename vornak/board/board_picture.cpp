/*
 * Saves the board as a PNG picture or prints it, with a proposed file name made from the title.
 */
#include "vornak/board/board_picture.h"

#include "common/forms/file_messages.h"
#include "common/platform/system.h"
#include "common/safe_file.h"
#include "vornak/board/form2.h"

namespace vornak {

namespace {

std::string fileStem(const std::string& title) {
    // Without the default an empty title would leave a name that is only an extension.
    return title.empty() ? "トーナメント表" : platform::usableStem(fileNameFrom(title));
}

}  // namespace

std::string pictureFileName(const std::string& title) {
    return fileStem(title) + ".png";
}

std::string printFileName(const std::string& title) {
    return fileStem(title) + ".pdf";
}

// The path is the person's own choice, in any folder.
void Form2::SavePicture() {
    forms::Desktop& person = desktop();
    const std::string path =
        person.saveFileQuestion(pictureFileName(title.caption()), "PNG (*.png)");
    // Both cases stop before the picture is made, so no file is touched.
    if (path.empty() || forms::refuseLongFileName(person, path))
        return;
    const std::string picture = person.windowPicture(*this);
    // An empty picture counts as a failed write and never reaches replaceFile, so it cannot
    // replace an existing file.
    if (picture.empty() || !replaceFile(path, picture))
        person.messageBox(path + "を書き込めませんでした。", forms::Buttons::Ok);
}

void Form2::PrintBoard(forms::PrintLook look) {
    // Only Failed brings a message; any other outcome ends quietly.
    if (desktop().printRequest(*this, look, printFileName(title.caption())) ==
        forms::PrintOutcome::Failed)
        desktop().messageBox("印刷できませんでした。", forms::Buttons::Ok);
}

}  // namespace vornak
