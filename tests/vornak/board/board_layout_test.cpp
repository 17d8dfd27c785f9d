/*
 * Checks a newly opened board window against literal positions, sizes, fonts, colours and menu
 * captions. The fixture tests each open their own board with an empty argument and then only read
 * it, so they don't depend on one another. Small helpers compare a control's box and font, and a
 * third turns stacking into a number: the control's position in the list the board holds. The
 * bracket lines differ from the rest, since their expected ends come from bracket::lineSegment and
 * only two y values are pinned as plain numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "tests/support/layout_row.h"
#include "tests/vornak/board/board_fixture.h"

namespace vornak {

namespace {

// Finds the control by address, not by name, so a copy of a control would not be found. A control
// the board doesn't hold gives the size of the list, which ranks after every control that is in
// it.
int order(const Form2& board, const forms::Control& c) {
    const auto& all = board.controls();
    return static_cast<int>(std::find(all.begin(), all.end(), &c) - all.begin());
}

// The checks are EXPECT, not ASSERT, so one run reports every wrong side of the box, and the trace
// says which control it was.
void expectBox(const forms::Control& c, int left, int top, int width, int height) {
    SCOPED_TRACE(c.name());
    EXPECT_EQ(c.left(), left);
    EXPECT_EQ(c.top(), top);
    EXPECT_EQ(c.width(), width);
    EXPECT_EQ(c.height(), height);
}

// The size is compared exactly, without a tolerance. That works because the sizes passed here,
// 9.75, 12 and 14.25, have exact binary values.
void expectGothicBold(const forms::Control& c, double size) {
    SCOPED_TRACE(c.name());
    EXPECT_EQ(c.font().name, "ＭＳ Ｐゴシック");
    EXPECT_EQ(c.font().size, size);
    EXPECT_TRUE(c.font().bold);
    EXPECT_EQ(c.font().charset, 128);
}

}  // namespace

using BoardLayout = BoardTest;

// The window finds its rows by these keys while it is compiled.
TEST(BoardLayoutRows, AreTheKeysInTheirOrder) {
    EXPECT_TRUE(rowsAre(boardLayout(), kBoardRows.keys));
}

TEST_F(BoardLayout, WindowOpensMaximisedAndWhiteWithTheTimerRunning) {
    Form2& board = open({});
    EXPECT_TRUE(board.isOpen());
    EXPECT_TRUE(board.visible());
    EXPECT_TRUE(board.maximised());
    EXPECT_EQ(board.backColour(), kWhite);
    // The box keeps these design values even though the window is maximised.
    expectBox(board, 375, 555, 10590, 7965);
    EXPECT_EQ(board.design().caption, "");
    EXPECT_EQ(board.Timer1.interval(), 1);
    EXPECT_TRUE(board.Timer1.enabled());
    EXPECT_EQ(board.dflg, 0);
    EXPECT_EQ(board.mflg, 0);
    EXPECT_EQ(board.nm, 0);
}

TEST_F(BoardLayout, SlotsStandInTwoColumnsWithTheChampionSlotAbove) {
    Form2& board = open({});
    // Tops step by 480 within each group of eight, with a wider step of 600 from the eighth (3600)
    // to the ninth (4200). Both columns share the list.
    const std::array<int, 16> tops{240,  720,  1200, 1680, 2160, 2640, 3120, 3600,
                                   4200, 4680, 5160, 5640, 6120, 6600, 7080, 7560};
    for (int i = 0; i < 32; ++i) {
        const forms::Label& slot = board.Label1(i);
        // Slots 0 to 15 stand on the left, 16 to 31 on the right. Slot 20, for example, is at left
        // 10200 and top tops[4], 2160.
        expectBox(slot, i < 16 ? 240 : 10200, tops[i % 16], 1575, 375);
        expectGothicBold(slot, 9.75);
        // Slot 6 is the one exception, with plain white instead of the system window colour;
        // giving all slots the same colour would fail here.
        EXPECT_EQ(slot.backColour(), i == 6 ? kWhite : kSystemWindowBackground) << i;
        EXPECT_EQ(slot.foreColour(), kSystemWindowText) << i;
        EXPECT_TRUE(slot.design().border && slot.design().align == forms::Align::Centre) << i;
        EXPECT_TRUE(slot.visible()) << i;
        EXPECT_EQ(slot.index(), i);
    }
    const forms::Label& champion = board.Label1(32);
    expectBox(champion, 4860, 720, 2295, 360);
    expectGothicBold(champion, 12.0);
    EXPECT_EQ(champion.backColour(), kSystemWindowBackground);
    EXPECT_TRUE(champion.design().border);
}

TEST_F(BoardLayout, LinesAreFiveWideAtTheirSegmentsAndStartUnmarked) {
    Form2& board = open({});
    int textColoured = 0;
    // Lines are numbered from 1, unlike the slots, which start at 0.
    for (int n = 1; n <= 123; ++n) {
        const forms::Line& line = board.Line(n);
        const bracket::Segment at = bracket::lineSegment(n);
        EXPECT_EQ(line.name(), "Line" + std::to_string(n));
        EXPECT_EQ(line.lineWidth(), 5) << n;
        EXPECT_EQ(line.x1(), at.x1) << n;
        EXPECT_EQ(line.y1(), at.y1) << n;
        EXPECT_EQ(line.x2(), at.x2) << n;
        EXPECT_EQ(line.y2(), at.y2) << n;
        EXPECT_TRUE(line.visible()) << n;
        const bool stubOrChampion = bracket::isStubLine(n) || n == 123;
        EXPECT_EQ(line.colour(), stubOrChampion ? kSystemWindowText : kBlack) << n;
        EXPECT_FALSE(board.marked(n)) << n;
        textColoured += stubOrChampion;
    }
    EXPECT_EQ(textColoured, 63);
    // A spot check against the drawing: Line4 starts 60 above its meeting point.
    EXPECT_EQ(board.Line(4).y1(), 600);
    // This is the lower edge of the champion slot: its top 720 plus its height 360.
    EXPECT_EQ(board.Line(123).y1(), 1080);
}

TEST_F(BoardLayout, OtherControlsAtTheirPlacesAndHidden) {
    Form2& board = open({});
    expectBox(board.Text1, 1800, 240, 1575, 375);
    expectGothicBold(board.Text1, 9.75);
    EXPECT_EQ(board.Text1.text(), "");
    expectBox(board.Command1, 480, 2640, 975, 375);
    EXPECT_EQ(board.Command1.caption(), "削除");
    expectBox(board.File1, 0, 0, 1815, 2610);
    expectBox(board.Image1, 7080, 120, 1890, 1215);
    EXPECT_EQ(board.Image1.image(), ":/vornak/wallpaper.bmp");
    const std::initializer_list<const forms::Control*> hidden{&board.Text1, &board.Command1,
                                                              &board.File1, &board.Image1};
    for (const forms::Control* c : hidden)
        EXPECT_FALSE(c->visible()) << c->name();

    expectBox(board.title, 5910, 120, 195, 345);
    expectGothicBold(board.title, 14.25);
    EXPECT_TRUE(board.title.design().border);
    EXPECT_TRUE(board.title.design().autoSize);
    EXPECT_EQ(board.title.design().align, forms::Align::Centre);
    EXPECT_EQ(board.title.backColour(), kSystemWindowBackground);
    EXPECT_EQ(board.title.foreColour(), kSystemWindowText);
    EXPECT_TRUE(board.title.visible());

    // Slots and lines lie below the rename box, the file list and its button.
    EXPECT_LT(order(board, board.Label1(32)), order(board, board.Text1));
    // The highest-numbered line and slot stand in for the others here.
    EXPECT_LT(order(board, board.Line(123)), order(board, board.Text1));
    EXPECT_LT(order(board, board.Line(123)), order(board, board.File1));
    EXPECT_LT(order(board, board.Line(123)), order(board, board.Command1));
}

TEST_F(BoardLayout, MenuBarHoldsFiveMenusAndCommandsAllEnabled) {
    Form2& board = open({});
    // Holds a pointer to member, so the table can name an item without a board. An empty menu
    // marks an entry of the menu bar itself; otherwise it is the name of the parent item.
    struct Row {
        forms::MenuItem Form2::*item;
        const char* name;
        const char* caption;
        const char* menu;
    };
    // Row order matters: it must follow the order in which the board holds the items, or the
    // position check in the loop fails.
    const Row rows[] = {
        {&Form2::mnufile, "mnufile", "ファイル", ""},
        {&Form2::mnuload, "mnuload", "読込", "mnufile"},
        {&Form2::mnusave, "mnusave", "記録", "mnufile"},
        {&Form2::mnudel, "mnudel", "削除", "mnufile"},
        {&Form2::mnupicture, "mnupicture", "画像として保存", "mnufile"},
        {&Form2::mnuprint, "mnuprint", "印刷", "mnufile"},
        {&Form2::mnuprintplain, "mnuprintplain", "印刷（背景なし）", "mnufile"},
        {&Form2::mnuback, "mnuback", "背景", ""},
        {&Form2::mnuwhite, "mnuwhite", "白", "mnuback"},
        {&Form2::mnucream, "mnucream", "クリーム色", "mnuback"},
        {&Form2::mnuorange, "mnuorange", "オレンジ色", "mnuback"},
        {&Form2::mnurnd, "mnurnd", "ランダム", "mnuback"},
        {&Form2::mnuwall, "mnuwall", "壁紙", "mnuback"},
        {&Form2::mnumember, "mnumember", "メンバー変更", ""},
        {&Form2::mnutitle, "mnutitle", "タイトル変更", ""},
        {&Form2::mnureturn, "mnureturn", "戻る", ""},
    };
    // Starts below any index, so an item at position 0 would pass too.
    int previous = -1;
    for (const Row& r : rows) {
        const forms::MenuItem& item = board.*r.item;
        SCOPED_TRACE(r.name);
        EXPECT_EQ(item.name(), r.name);
        EXPECT_EQ(item.kind(), forms::Kind::MenuItem);
        EXPECT_EQ(item.caption(), r.caption);
        EXPECT_EQ(item.menu(), r.menu);
        EXPECT_TRUE(item.enabled());
        EXPECT_FALSE(item.checked());
        // The binding lays the menus out in the order the board holds them.
        EXPECT_GT(order(board, item), previous);
        // Positions need only rise, not be adjacent, so other controls may sit between menu items.
        previous = order(board, item);
    }
}

}  // namespace vornak
