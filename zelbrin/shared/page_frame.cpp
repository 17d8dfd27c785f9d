#include "zelbrin/shared/page_frame.h"

#include "common/blank_text.h"
#include "common/codepage.h"
#include "common/forms/desktop.h"
#include "common/safe_file.h"

namespace zelbrin {
namespace {
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kWideSpace = "　";
}  // namespace

std::string pageHead(const PageFrame& f) {
    std::string page = "<html>";
    page += kCrLf;
    page += "<title>" + f.date;
    if (!isBlank(f.organisation))
        page += kWideSpace;
    page += f.organisation + f.competition + "</title>";
    page += kCrLf;
    page += "<body bgcolor=#" + htmlColour(resolveColour(f.back)) + " text=#" + f.textColour +
            " background='" + f.picture + "'>";
    page += kCrLf;
    if (f.centred)
        page += "<center>";
    page += kCrLf;
    page += "<h3>" + f.date;
    page += kWideSpace;
    page += f.organisation;
    page += kWideSpace;
    page += f.competition + f.headingTail + "</h3><br>";
    page += kCrLf;
    if (f.whiteBouts)
        page += "<font color=#ffffff>";
    return page;
}

std::string pageTail(const PageFrame& f) {
    std::string page;
    if (f.whiteBouts)
        page += "</font>";
    if (f.centred)
        page += "</center>";
    page += "</body>";
    page += kCrLf;
    page += "</html>";
    page += kCrLf;
    return page;
}

std::string framedPage(const PageFrame& frame, std::string_view blocks) {
    std::string page = pageHead(frame);
    page += blocks;
    page += pageTail(frame);
    return page;
}

void publishPage(forms::Desktop& desktop, const std::string& name, std::string_view utf8Page) {
    if (!isSafeFileName(name)) {
        desktop.messageBox(name + "はファイル名に使えない文字を含んでいます。", forms::Buttons::Ok);
        return;
    }
    desktop.beep();
    if (!replaceFile(name, cp932::encode(utf8Page))) {
        desktop.messageBox(name + "を書き込めませんでした。", forms::Buttons::Ok);
        return;
    }
    desktop.beep();
}

}  // namespace zelbrin
