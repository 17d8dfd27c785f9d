/*
 * Checks how the entry window opens, replaces and closes its board, and how it ends the program.
 * The tests start the window through the fixture, build the board with the button or a direct call
 * to MakeTable, and compare it with List3 or with what the scripted desktop recorded as opened,
 * closed, boxed or ended. A pointer to a board is taken before the step that replaces or closes
 * it, because board() may answer differently afterwards.
 */
#include <algorithm>

#include "tests/vornak/entry/entry_fixture.h"

namespace vornak {

namespace {

using BoardAndExit = EntryWindow;

bool contains(const std::vector<forms::Window*>& windows, const forms::Window* w) {
    return std::find(windows.begin(), windows.end(), w) != windows.end();
}

// The board takes the drawn order, not the entry list, and the competition name.
TEST_F(BoardAndExit, MakeTableOpensABoardFromTheDrawnOrder) {
    Form1& f = openWith(numbered(8));
    f.Text2.setText("大会");
    // Draws again while the drawn order equals the entry order, since captions taken from the
    // wrong list would then still match.
    do
        f.Command6.click();
    while (f.List3.items() == f.List1.items());
    EXPECT_EQ(f.board(), nullptr);

    f.Command4.click();
    ASSERT_NE(f.board(), nullptr);
    EXPECT_TRUE(f.board()->isOpen());
    EXPECT_TRUE(f.board()->visible());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f.board()->Label1(i).caption(), f.List3.item(i));
    EXPECT_EQ(f.board()->caption(), "大会");
    EXPECT_TRUE(f.isOpen()) << "the entry window stays open beside it";
    EXPECT_TRUE(desktop.boxes.empty());
}

// The board in front carries nothing of the one before: not its captions, its panels, its
// rename mode or its delete mode.
TEST_F(BoardAndExit, MakeTableTwiceClosesTheFirstBoardAndOpensAFreshOne) {
    Form1& f = openWith({"a", "b"});
    f.MakeTable();
    Form2* first = f.board();
    first->Label1(0).setCaption("renamed");
    first->StartRename();
    first->ShowDeleteList();

    f.MakeTable();
    // Only the address is compared, so the check holds even if the first board no longer exists.
    EXPECT_TRUE(contains(desktop.closed, first));
    ASSERT_NE(f.board(), nullptr);
    Form2& board = *f.board();
    EXPECT_TRUE(board.isOpen());
    EXPECT_EQ(desktop.opened.back(), &board) << "opened after the close";
    EXPECT_EQ(board.Label1(0).caption(), "a");
    EXPECT_FALSE(board.Text1.visible());
    EXPECT_FALSE(board.File1.visible());
    EXPECT_EQ(board.mflg, 0);
    EXPECT_EQ(board.dflg, 0);
    EXPECT_EQ(board.focusMark(), forms::Window::FocusMark::Plain);
}

TEST_F(BoardAndExit, MakeTableAfterTheBoardClosedItselfOpensANewOne) {
    Form1& f = open();
    f.MakeTable();
    f.board()->close();
    f.MakeTable();
    EXPECT_TRUE(f.board()->isOpen());
}

TEST_F(BoardAndExit, ExitClosesAnOpenBoardAndEndsWithoutAsking) {
    Form1& f = openWith({"a"});
    f.MakeTable();
    Form2* board = f.board();
    f.Command7.click();
    EXPECT_FALSE(board->isOpen());
    EXPECT_TRUE(contains(desktop.closed, board));
    EXPECT_EQ(desktop.ends, 1);
    EXPECT_TRUE(desktop.boxes.empty());
    // openWith wrote this one file before the start, so a competition name saved on the way out
    // would show as a second.
    EXPECT_EQ(listing(), Names{"vornak.txt"}) << "nothing is written";
}

TEST_F(BoardAndExit, ExitWithoutABoardEnds) {
    Form1& f = open();
    f.ExitProgram();
    EXPECT_EQ(desktop.ends, 1);
    EXPECT_TRUE(listing().empty());
}

}  // namespace

}  // namespace vornak
