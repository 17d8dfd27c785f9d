#include "zelbrin/shared/sheet_files.h"

#include "common/forms/controls.h"
#include "common/forms/desktop.h"
#include "common/forms/file_messages.h"
#include "common/safe_file.h"
#include "zelbrin/shared/file_panel.h"

namespace zelbrin {
namespace {

// The existence test: a file whose first item is a text that is not empty.
bool holdsASheet(const std::string& name) {
    auto reader = RecordReader::open(name, kSheetFileCap);
    if (!reader)
        return false;
    const std::optional<std::string> first = reader->readText();
    return first && !first->empty();
}

}  // namespace

bool saveSheetFile(forms::Desktop& desktop, FilePanel& panel, const std::string& name,
                   const std::function<Record()>& record) {
    if (forms::refuseFileName(desktop, name))
        return false;
    panel.hideDeleteButton();
    // a file that holds a sheet is replaced only when the person agrees
    if (holdsASheet(name) && desktop.messageBox(name + "を上書しますか？", forms::Buttons::OkCancel,
                                                "ファイルの記録") != forms::Answer::Ok)
        return false;
    const RecordWrite write = replaceRecordFile(name, {record()}, kSheetFileCap);
    if (!write.keptAs.empty())
        forms::tellKeptFile(desktop, name, write.keptAs);
    if (!write) {
        desktop.messageBox(name + "を書き込めませんでした。", forms::Buttons::Ok);
    } else {
        // the beep says that it was saved
        desktop.beep();
        desktop.announce(name + " に記録しました");
    }
    // the list shows the file now
    panel.list().refresh();
    return static_cast<bool>(write);
}

void loadSheetFile(forms::Desktop& desktop, FilePanel& panel,
                   const std::function<void(RecordReader&)>& apply) {
    // only a list opened for loading loads
    if (panel.loading()) {
        const std::string name = panel.list().fileName();
        if (auto reader = RecordReader::open(name, kSheetFileCap))
            apply(*reader);
        else
            desktop.messageBox(name + "を読み込めませんでした。", forms::Buttons::Ok);
        panel.hideList();
    }
    panel.hideCancelButton();
}

void deleteSheetFile(forms::Desktop& desktop, FilePanel& panel) {
    const std::string name = panel.list().fileName();
    if (desktop.messageBox(name + "を削除しますか？", forms::Buttons::OkCancel, "ファイルの削除") !=
        forms::Answer::Ok)
        return;
    if (!name.empty() && !removeFile(name))
        desktop.messageBox(name + "を削除できませんでした。", forms::Buttons::Ok);
    // the list is read again and the panel hidden
    panel.list().refresh();
    panel.hideDeleteButton();
    panel.hideList();
}

}  // namespace zelbrin
