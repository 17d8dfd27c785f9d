/*
 * Writes the HTML around the bout blocks and publishes the finished page. Head and tail test the
 * same PageFrame flags, so both must get the same frame for the tags to match. The text stays
 * UTF-8 until publishPage encodes it for the file.
 */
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

void appendPageHead(std::string& page, const PageFrame& f) {
    appendAll(page, "<html>", kCrLf, "<title>", f.date);
    // The title drops the space along with a blank organisation, while the heading below keeps
    // both its spaces.
    if (!isBlank(f.organisation))
        page += kWideSpace;
    appendAll(page, f.organisation, f.competition, "</title>", kCrLf, "<body bgcolor=#",
              htmlColour(resolveColour(f.back)), " text=#", f.textColour, " background='",
              f.picture, "'>", kCrLf);
    if (f.centred)
        page += "<center>";
    appendAll(page, kCrLf, "<h3>", f.date, kWideSpace, f.organisation, kWideSpace, f.competition,
              f.headingTail, "</h3><br>", kCrLf);
    if (f.whiteBouts)
        page += "<font color=#ffffff>";
}

void appendPageTail(std::string& page, const PageFrame& f) {
    // The font tag was opened last, so it closes first.
    if (f.whiteBouts)
        page += "</font>";
    if (f.centred)
        page += "</center>";
    appendAll(page, "</body>", kCrLf, "</html>", kCrLf);
}

std::size_t pageFrameSize(const PageFrame& f) {
    constexpr std::size_t kFixed = 200;
    // Date, organisation and competition count twice because they stand in both title and heading:
    // a 10-byte date adds 20.
    return kFixed + 2 * (f.date.size() + f.organisation.size() + f.competition.size()) +
           f.headingTail.size() + f.textColour.size() + f.picture.size();
}

void publishPage(forms::Desktop& desktop, const std::string& name, std::string_view utf8Page) {
    if (!isSafeFileName(name)) {
        desktop.messageBox(name + "はファイル名に使えない文字を含んでいます。", forms::Buttons::Ok);
        return;
    }
    desktop.beep();
    // A failed write returns after its message, so the second beep is heard only on success.
    if (!replaceFile(name, cp932::encode(utf8Page))) {
        desktop.messageBox(name + "を書き込めませんでした。", forms::Buttons::Ok);
        return;
    }
    desktop.beep();
}

}  // namespace zelbrin
