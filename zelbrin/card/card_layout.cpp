/*
 * Builds the card window's table of controls: position, text, font size and tab order for each,
 * with the menus at the end. build puts the rows together from small helpers and cardLayout hands
 * out the one finished table. The rows must stay in the order in which kCardRows names them, so a
 * control added here needs the same place there.
 */
#include "zelbrin/card/card_layout.h"

#include <string>
#include <vector>

#include "zelbrin/shared/sheet_rows.h"

using forms::Align;
using forms::ControlSpec;

namespace zelbrin {
namespace {

constexpr int kCaptionHeight = 375;
constexpr const char* kSideA = "選手A";
constexpr const char* kSideB = "選手B";
constexpr int kHeaderBoxes = 4;
constexpr int kStopsPerRow = 5;

ControlSpec label(int index, std::string text, int left, int top, int width, double size = 14.25,
                  Align align = Align::Left) {
    // The caption helper is called without an alignment, so it is set on the finished row.
    ControlSpec s = rows::caption(index, std::move(text), left, top, width, kCaptionHeight, size);
    s.align = align;
    return s;
}

// The index -1 marks a box that stands alone, where the bout boxes pass their place in a control
// array.
ControlSpec box(const char* name, const char* heading, int left, int top, int width, double size,
                int tabIndex) {
    return forms::tabStop(
        rows::textBox(name, -1, {left, top, width, 375}, size, Align::Centre, false, heading),
        tabIndex);
}

// No caption in the title bar, but a name for assistive technology.
ControlSpec window() {
    ControlSpec s = rows::window("Form3", "", 900, 645, 9735, 7860, 0x00808000, true);
    s.accessibleName = "カード登録";
    return s;
}

std::vector<ControlSpec> build() {
    // The panels come before the captions and boxes laid over them, because later rows stand in
    // front.
    std::vector<ControlSpec> t{
        window(),
        rows::panel("Shape5", 480, 120, 4095, 1575),
        rows::panel("Shape4", 5880, 600, 3855, 615),
        rows::panel("Shape1", 0, 1680, 12015, 6375),
    };
    // Captions take Label1 indices 0 to 11, the same as their bouts.
    for (int i = 0; i < kCardBouts; ++i)
        t.push_back(label(i, rows::boutCaption(i), 120, cardRowTop(i), 1335));
    // The ＶＳ labels share Label1 with the headings, so their indices have gaps: bout 1 has 14 and
    // bout 2 has 17, with 13, 15 and 16 used by headings below.
    for (int i = 0; i < kCardBouts; ++i)
        t.push_back(label(kVsLabels[static_cast<std::size_t>(i)], "ＶＳ", 7680, cardRowTop(i), 615,
                          14.25, Align::Centre));
    // Elements of a braced list are const, so each is copied into s and the copy is then moved
    // into the table.
    for (ControlSpec s : {
             label(13, "開催日", 600, 240, 975),
             label(15, "団体", 840, 720, 735),
             label(22, "大会名", 600, 1200, 975),
             label(16, "会場", 6000, 720, 735),
             label(kCardBoutNameHeading, "試合名", 2160, 1680, 975),
             label(19, "王者", 4440, 1680, 615, 11.25, Align::Centre),
             label(21, "王者", 10920, 1680, 615, 11.25, Align::Centre),
             box("hiduke", "開催日", 1560, 240, 2175, 12, 0),
             box("dantai", "団体", 1560, 720, 2175, 12, 1),
             box("taikai", "大会名", 1560, 1200, 2895, 9.75, 2),
             box("kaijo", "会場", 6720, 720, 2895, 12, 3),
         })
        t.push_back(std::move(s));
    for (int i = 0; i < kCardBouts; ++i) {
        const int y = cardRowTop(i);
        // The four header boxes hold stops 0 to 3, so bout 0 has 4 to 8 and bout 11 has 59 to 63.
        int stop = kHeaderBoxes + kStopsPerRow * i;
        // Hands out the next stop at each call, so the order of the five calls below is the tab
        // order within a bout. Exactly kStopsPerRow calls must be made, or the stops would overlap
        // the next bout's or leave a gap.
        auto next = [&stop](ControlSpec s) { return forms::tabStop(std::move(s), stop++); };
        // The sides have no heading but "ＶＳ" between them: side A left of it, side B right.
        t.push_back(next(rows::textBox("match", i, {1560, y, 2415, 480}, 9, Align::Left, i < 2,
                                       rows::boutColumnName(i, "試合名"))));
        t.push_back(next(rows::championMark("champ", i, 4560, y, kSideA)));
        t.push_back(next(rows::textBox("winner", i, {4920, y, 2175, 480}, 9.75, Align::Centre, true,
                                       rows::boutColumnName(i, kSideA))));
        t.push_back(next(rows::textBox("loser", i, {8760, y, 2175, 480}, 9.75, Align::Centre, true,
                                       rows::boutColumnName(i, kSideB))));
        t.push_back(next(rows::championMark("champ2", i, 11160, y, kSideB)));
    }
    ControlSpec files = rows::fileList(0, 0, 1575, 2250);
    // Refers to the cancel button by its control name, so the two must be renamed together.
    files.escapeClicks = "Command1";
    // 4 + 5 * 12 = 64: the picture name box gets stop 64, the file list 65 and the two buttons 66
    // and 67.
    const int afterBouts = kHeaderBoxes + kStopsPerRow * kCardBouts;
    // Last, so that they stand in front of what they overlap.
    for (ControlSpec s : {
             forms::tabStop(rows::pictureNameBox(2160, 240), afterBouts),
             rows::pictureNameCaption(2160, 0),
             forms::tabStop(files, afterBouts + 1),
             forms::tabStop(rows::hiddenButton("Command1", "キャンセル", {240, 2280, 1095, 375}),
                            afterBouts + 2),
             forms::tabStop(rows::hiddenButton("Command2", "削除", {360, 2280, 855, 375}),
                            afterBouts + 3),
         })
        t.push_back(std::move(s));
    // kCardRows walks the same kCardMenus array, which keeps the menu rows in step in both places.
    for (const forms::MenuRow& m : kCardMenus)
        t.push_back(forms::menuRow(m));
    return t;
}

}  // namespace

std::span<const ControlSpec> cardLayout() {
    // Built on the first call and unchanged afterwards, so the returned span stays valid for later
    // use.
    static const std::vector<ControlSpec> kLayout = build();
    return kLayout;
}

}  // namespace zelbrin
