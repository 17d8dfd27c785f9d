/*
 * Tells the person in a message box why a name is refused, or under which name an unreadable file
 * was kept. The character check comes before the length check and returns at once, so a name
 * failing both brings one message.
 */
#include "common/forms/file_messages.h"

#include "common/forms/desktop.h"
#include "common/safe_file.h"

namespace forms {

bool refuseFileName(Desktop& desktop, const std::string& name) {
    if (!isSafeFileName(name)) {
        desktop.messageBox(name + "はファイル名に使えない文字を含んでいます。", Buttons::Ok);
        return true;
    }
    return refuseLongFileName(desktop, name);
}

bool refuseLongFileName(Desktop& desktop, const std::string& name) {
    if (fitsAsFileName(name))
        return false;
    desktop.messageBox(name + "はファイル名として長すぎます。", Buttons::Ok);
    return true;
}

void tellKeptFile(Desktop& desktop, const std::string& name, const std::string& keptAs) {
    desktop.messageBox(name + "を読み込めなかったため、" + keptAs + " として残しました。",
                       Buttons::Ok);
}

}  // namespace forms
