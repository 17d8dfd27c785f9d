/*
 * Builds the control tables from which Form1 and Form2 are laid out: places, sizes, fonts, Tab
 * order, accessible names and menus. Both builders share the helpers for column headings and bout
 * rows, and differ in the header, the file and picture controls, and a few offsets. The order of
 * the rows is a contract: kResultsRows1 and kResultsRows2 in the header name the same rows in the
 * same sequence, so a row added, dropped or moved here must change there too.
 */
#include "zelbrin/results/results_layout.h"

#include <vector>

#include "zelbrin/shared/sheet_rows.h"

namespace zelbrin {

namespace {

using forms::Align;
using forms::ControlSpec;
using rows::Box;

constexpr BasicColour kDesignBack = 0x00808000;
constexpr double kCaptionSize = 14.25;
constexpr double kMarkCaptionSize = 9.75;
constexpr double kHeaderSize = 12.0;
constexpr double kBoutSize = 9.75;
constexpr double kMatchSize = 9.0;
// The header boxes take Tab stops 0 to 4 in buildFirst, so the first bout row starts at 5.
constexpr int kHeaderBoxes = 5;
// Must equal the number of controls addBoutRow passes through next. If it were smaller, the last
// stop of one row would clash with the first of the following row.
constexpr int kStopsPerRow = 7;

// A row's boxes and marks in the Tab order, left to right and then its comment line, after the
// header boxes on the first window.
int firstStopOf(int i) {
    // Row 2 starts at 5 + 7 * 2 = 19. The second window has no header boxes and counts afresh, so
    // row 8 starts at 7 * 2 = 14.
    return i < kResultsBoutsPerWindow ? kHeaderBoxes + kStopsPerRow * i
                                      : kStopsPerRow * (i - kResultsBoutsPerWindow);
}

// The two windows share a title bar; a screen reader tells them apart by these names.
ControlSpec namedApart(ControlSpec s, const char* accessibleName) {
    s.accessibleName = accessibleName;
    return s;
}

// Adds one bout: its caption, then seven controls in Tab order. The second mark's left edge is a
// parameter because it differs between the windows, 11400 on the first and 11520 on the second.
void addBoutRow(std::vector<ControlSpec>& t, int i, int secondMarkLeft) {
    const int y = boutRowTop(i);
    // Gives each box an accessible name made from its row and column, as the visible headings
    // stand only once, above all the rows.
    auto under = [i](const char* column) { return rows::boutColumnName(i, column); };
    int stop = firstStopOf(i);
    // Hands out consecutive Tab stops, so the order of the pushes below is the Tab order. The
    // caption is pushed without it and takes no stop.
    auto next = [&stop](ControlSpec s) { return forms::tabStop(std::move(s), stop++); };
    t.push_back(rows::caption(i, rows::boutCaption(i), 120, y, 1335, 375, kCaptionSize));
    t.push_back(next(rows::textBox("match", i, {1560, y, 2175, 495}, kMatchSize, Align::Left, true,
                                   under("試合名"))));
    t.push_back(next(rows::championMark("champ", i, 3960, y, "勝者")));
    t.push_back(next(rows::textBox("winner", i, {4320, y, 2175, 480}, kBoutSize, Align::Centre,
                                   true, under("勝者"))));
    t.push_back(next(rows::textBox("result", i, {6720, y, 2175, 480}, kBoutSize, Align::Centre,
                                   true, under("結果"))));
    t.push_back(next(rows::textBox("loser", i, {9120, y, 2175, 480}, kBoutSize, Align::Centre, true,
                                   under("敗者"))));
    t.push_back(next(rows::championMark("champ2", i, secondMarkLeft, y, "敗者")));
    // The comment line has no heading of its own.
    t.push_back(next(rows::textBox("comment", i, {4320, y + 480, 6975, 375}, kBoutSize,
                                   Align::Centre, false, under("コメント"))));
}

// The column headings above the bout rows, and the two "王者" over the marks.
void addColumnHeads(std::vector<ControlSpec>& t, int top, int firstMark, int secondMark,
                    int secondMarkLeft) {
    // Headings and bout captions share the Label1 array, so their indexes must not meet. 18 to 21
    // are free on both windows, but the "王者" pair has to differ: the first window's bouts use 0 to
    // 5 and the second's 6 to 11.
    t.push_back(
        rows::caption(kResultsBoutNameHeading, "試合名", 2160, top, 975, 375, kCaptionSize));
    t.push_back(rows::caption(firstMark, "王者", 3960, top, 495, 255, kMarkCaptionSize));
    t.push_back(rows::caption(19, "勝者", 5040, top, 735, 375, kCaptionSize));
    t.push_back(rows::caption(20, "結果", 7440, top, 735, 375, kCaptionSize));
    t.push_back(rows::caption(21, "敗者", 9840, top, 735, 375, kCaptionSize));
    t.push_back(rows::caption(secondMark, "王者", secondMarkLeft, top, 495, 255, kMarkCaptionSize));
}

ControlSpec headerBox(const char* name, const char* heading, int left, int top, int width,
                      int tabIndex) {
    // The -1 stands where a bout box passes its row number: the header boxes are single controls,
    // not members of an array.
    return forms::tabStop(rows::textBox(name, -1, {left, top, width, 375}, kHeaderSize,
                                        Align::Centre, false, heading),
                          tabIndex);
}

std::vector<ControlSpec> buildFirst() {
    std::vector<ControlSpec> t{
        namedApart(rows::window("Form1", "試合結果", 960, 660, 9630, 7665, kDesignBack, true),
                   "試合結果 第１試合〜第６試合"),
        rows::panel("Shape3", 480, 0, 4095, 1695),
        rows::panel("Shape2", 5760, 600, 4335, 1095),
        rows::panel("Shape1", 0, 1560, 12015, 6615),
        rows::caption(13, "開催日", 600, 240, 975, 375, kCaptionSize),
        rows::caption(15, "団体", 840, 720, 735, 375, kCaptionSize),
        rows::caption(22, "大会名", 600, 1200, 975, 375, kCaptionSize),
        rows::caption(16, "会場", 6000, 720, 735, 375, kCaptionSize),
        rows::caption(17, "観客", 6000, 1200, 735, 375, kCaptionSize),
        rows::caption(12, "人", 8400, 1200, 495, 375, kCaptionSize),
        headerBox("hiduke", "開催日", 1560, 240, 2175, 0),
        headerBox("dantai", "団体", 1560, 720, 2175, 1),
        headerBox("taikai", "大会名", 1560, 1200, 2895, 2),
        headerBox("kaijo", "会場", 6720, 720, 2895, 3),
        headerBox("kansyu", "観客", 6720, 1200, 1455, 4),
    };
    // 6 and 7 are the first Label1 indexes after this window's bout captions.
    addColumnHeads(t, 1680, 6, 7, 11160);
    for (int i = 0; i < kResultsBoutsPerWindow; ++i)
        addBoutRow(t, i, 11400);
    ControlSpec files = rows::fileList(0, 0, 1575, 2610);
    // Escape in the file list acts as a click on the cancel button.
    files.escapeClicks = "Command1";
    // 5 + 7 * 6 = 47, the first stop after the bouts. The picture name box takes it, then the file
    // list 48, cancel 49 and delete 50.
    const int afterBouts = kHeaderBoxes + kStopsPerRow * kResultsBoutsPerWindow;
    for (ControlSpec s : {
             forms::tabStop(rows::pictureNameBox(1800, 240), afterBouts),
             rows::pictureNameCaption(1800, 0),
             forms::tabStop(files, afterBouts + 1),
             forms::tabStop(rows::hiddenButton("Command1", "キャンセル", {240, 2640, 1095, 375}),
                            afterBouts + 2),
             forms::tabStop(rows::hiddenButton("Command2", "削除", {360, 2640, 855, 375}),
                            afterBouts + 3),
         })
        t.push_back(std::move(s));
    for (const forms::MenuRow& m : kResultsMenus1)
        t.push_back(forms::menuRow(m));
    return t;
}

std::vector<ControlSpec> buildSecond() {
    std::vector<ControlSpec> t{
        namedApart(rows::window("Form2", "試合結果", 915, 675, 9645, 7950, kDesignBack, true),
                   "試合結果 第７試合〜第１２試合"),
        rows::panel("Shape1", 0, 600, 12015, 6615),
    };
    // 0 and 1 are free here because this window's bout captions start at 6.
    addColumnHeads(t, 840, 0, 1, 11280);
    // Rows keep their sheet-wide numbers 6 to 11, so an index means the same bout everywhere;
    // boutRowTop and firstStopOf turn it into a place on this window.
    for (int i = kResultsBoutsPerWindow; i < 2 * kResultsBoutsPerWindow; ++i)
        addBoutRow(t, i, 11520);
    for (const forms::MenuRow& m : kResultsMenus2)
        t.push_back(forms::menuRow(m));
    return t;
}

}  // namespace

int boutRowTop(int i) {
    // Row 5 sits at 2040 + 960 * 5 = 6840, and row 7, the second on its window, at 1200 + 960 =
    // 2160. A row's boxes and comment line fill 480 + 375 = 855 of the 960, which leaves a gap of
    // 105.
    return i < kResultsBoutsPerWindow ? 2040 + 960 * i : 1200 + 960 * (i - kResultsBoutsPerWindow);
}

std::span<const ControlSpec> resultsLayout1() {
    // Built on the first call and not changed afterwards, so the spans handed out keep pointing at
    // valid rows while the program runs.
    static const std::vector<ControlSpec> kLayout = buildFirst();
    return kLayout;
}

std::span<const ControlSpec> resultsLayout2() {
    static const std::vector<ControlSpec> kLayout = buildSecond();
    return kLayout;
}

}  // namespace zelbrin
