/*
 * Builds the table of controls that describes the board window. Small functions each make one row,
 * build() puts the rows in order, and boardLayout() keeps the finished table for the rest of the
 * program. The order has to match kBoardRows in the header, which lists the same rows by name.
 * Slots are placed by the constants and slotTop() here, while the ends of the lines come from the
 * bracket tree.
 */
#include "vornak/board/board_layout.h"

#include <string>
#include <vector>

#include "common/forms/desktop.h"
#include "vornak/board/bracket_tree.h"

namespace vornak {

using forms::Align;
using forms::ControlSpec;
using forms::Font;
using forms::Kind;

namespace {

// Slots below this number are on the left and the rest on the right, so 16 is the right side's top
// slot; the champion slot comes after both sides.
constexpr int kSlotsPerSide = bracket::kSlots / 2;
constexpr int kSlotWidth = 1575;
constexpr int kSlotHeight = 375;
constexpr int kLeftColumn = 240;
constexpr int kRightColumn = 10200;
constexpr int kLineWidthPixels = 5;
constexpr int kTwipsPerPixel = 15;
constexpr int kRightConnector = 9360;  // the round-1 half lines of the right half
// The slots take the Tab order's first places, by index.
constexpr int kAfterSlots = bracket::kChampionSlot + 1;

Font gothic(double size) {
    return {"ＭＳ Ｐゴシック", size, true, false, 128};
}

ControlSpec window() {
    ControlSpec s = forms::placedRow(Kind::Window, "Form2", 375, 555, 10590, 7965);
    s.back = kWhite;
    s.maximised = true;
    s.visible = false;  // show() makes it visible
    return s;
}

ControlSpec timer() {
    ControlSpec s = forms::placedRow(Kind::Timer, "Timer1", 0, 0, 0, 0);
    s.interval = 1;
    return s;
}

ControlSpec renameBox() {
    ControlSpec s = forms::placedRow(Kind::TextBox, "Text1", 1800, 240, 1575, 375);
    s.font = gothic(9.75);
    s.visible = false;
    s.accessibleName = "メンバー変更";
    s.tabIndex = kAfterSlots;
    s.escapeClicks = "Form2";
    return s;
}

ControlSpec deleteButton() {
    ControlSpec s = forms::placedRow(Kind::Button, "Command1", 480, 2640, 975, 375);
    s.caption = "削除";
    s.back = kSystemButtonFace;
    s.visible = false;
    // The slots take 0 to 32, the rename box 33, the file list 34 and this button 35, although the
    // button's row comes before the list's in the table.
    s.tabIndex = kAfterSlots + 2;
    return s;
}

ControlSpec fileList() {
    ControlSpec s = forms::placedRow(Kind::FileList, "File1", 0, 0, 1815, 2610);
    s.visible = false;
    s.accessibleName = "ファイル一覧";
    s.tabIndex = kAfterSlots + 1;
    s.escapeClicks = "Form2";
    return s;
}

ControlSpec wallpaper() {
    ControlSpec s = forms::placedRow(Kind::Picture, "Image1", 7080, 120, 1890, 1215);
    s.image = ":/vornak/wallpaper.bmp";
    s.visible = false;
    s.accessibleName = "壁紙";
    return s;
}

ControlSpec titleLabel() {
    ControlSpec s = forms::placedRow(Kind::Label, "title", 5910, 120, 195, 345);
    s.font = gothic(14.25);
    s.border = true;
    s.align = Align::Centre;
    // The label grows with its caption, so it needs the limit below. A line is 5 pixels or 75
    // twips wide, times the factor for plain printing, and half of that lies on each side of its
    // coordinate. Adding 1 before halving rounds up: 75 would give 38.
    s.autoSize = true;
    // Half a line short of the right half's first connector, so that it never covers a line,
    // even one printed wider.
    s.maxRight =
        kRightConnector - (forms::kPlainPrintRedWidth * kLineWidthPixels * kTwipsPerPixel + 1) / 2;
    s.accessibleName = "タイトル";
    return s;
}

// "左 1" to "左 16" down the left column, "右 1" to "右 16" down the right, "優勝".
std::string slotName(int index) {
    if (index == bracket::kChampionSlot)
        return "優勝";
    // Index 0 gives "左 1", 16 gives "右 1" and 31 gives "右 16".
    return (index < kSlotsPerSide ? "左 " : "右 ") + std::to_string(index % kSlotsPerSide + 1);
}

// Up and Down within a side's column, Up from its top to the champion and Down from the champion
// to slot 0; Right and Left between the sides' rows. Nothing wraps.
ControlSpec::Arrows slotArrows(int index) {
    if (index == bracket::kChampionSlot)
        return {.down = 0};
    // -1 means that the key leads nowhere. Slot 16 is row 0 on the right: Up goes to the champion,
    // Down to 17, Left to 0. Slot 15 ends the left column: Down is -1 and Right goes to 31.
    const int row = index % kSlotsPerSide;
    const bool left = index < kSlotsPerSide;
    return {.up = row == 0 ? bracket::kChampionSlot : index - 1,
            .down = row == kSlotsPerSide - 1 ? -1 : index + 1,
            .left = left ? -1 : index - kSlotsPerSide,
            .right = left ? index + kSlotsPerSide : -1};
}

ControlSpec slot(int index) {
    const bool champion = index == bracket::kChampionSlot;
    const int left = champion ? 4860 : index < kSlotsPerSide ? kLeftColumn : kRightColumn;
    ControlSpec s = champion
                        ? forms::placedRow(Kind::Label, "Label1", left, slotTop(index), 2295, 360)
                        : forms::placedRow(Kind::Label, "Label1", left, slotTop(index), kSlotWidth,
                                           kSlotHeight);
    s.index = index;
    // The tab place equals the index, which is why the other controls start at kAfterSlots.
    s.tabIndex = index;
    s.arrows = slotArrows(index);
    s.accessibleName = slotName(index);
    s.font = gothic(champion ? 12.0 : 9.75);
    s.border = true;
    s.align = Align::Centre;
    if (index == 6)
        s.back = kWhite;
    return s;
}

ControlSpec line(int number) {
    const bracket::Segment at = bracket::lineSegment(number);
    // The placement stays zero because a line is given by its two end points instead.
    ControlSpec s = forms::placedRow(Kind::Line, "Line" + std::to_string(number), 0, 0, 0, 0);
    s.x1 = at.x1;
    s.y1 = at.y1;
    s.x2 = at.x2;
    s.y2 = at.y2;
    s.lineWidth = kLineWidthPixels;
    // This is only the starting colour: Form2::WithdrawSlot() sets the champion line to kBlack,
    // not back to this one.
    const bool startsAsText = bracket::isStubLine(number) || number == bracket::kChampionLine;
    s.fore = startsAsText ? kSystemWindowText : kBlack;
    return s;
}

// A row added or moved here must be added or moved in kBoardRows too.
std::vector<ControlSpec> build() {
    std::vector<ControlSpec> t{window()};
    for (int i = 0; i <= bracket::kChampionSlot; ++i)
        t.push_back(slot(i));
    // Lines are numbered from 1, unlike the slots, so the last number is included.
    for (int n = 1; n <= bracket::kLines; ++n)
        t.push_back(line(n));
    t.push_back(timer());
    t.push_back(renameBox());
    t.push_back(deleteButton());
    t.push_back(fileList());
    t.push_back(wallpaper());
    t.push_back(titleLabel());
    for (const forms::MenuRow& m : kBoardMenus)
        t.push_back(forms::menuRow(m));
    return t;
}

}  // namespace

int slotTop(int slot) {
    if (slot == bracket::kChampionSlot)
        return 720;
    const int k = slot % kSlotsPerSide;
    // Two groups of eight with a wider gap between: rows 0 to 7 run from 240 to 3600 and rows 8 to
    // 15 from 4200 to 7560. Slot 25 is row 9, so its top is 4680.
    return k < 8 ? 240 + 480 * k : 4200 + 480 * (k - 8);
}

std::span<const ControlSpec> boardLayout() {
    // Built on the first call and never changed afterwards, so the returned span stays valid.
    static const std::vector<ControlSpec> kLayout = build();
    return kLayout;
}

}  // namespace vornak
