/*
 * Checks what the board shows when it opens, given a drawn order and a competition name. One
 * parameterised test runs the same comparison over several list lengths and titles; the others
 * look at the column layout, at later changes in the entry window and at showing the same board
 * twice. An open board does not follow its sources, so new names need it to be closed and shown
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vornak/board/board_fixture.h"

namespace vornak {

namespace {

struct OpeningCase {
    const char* what;
    int names;
    std::string competition;
};

std::ostream& operator<<(std::ostream& out, const OpeningCase& c) {
    return out << c.what;
}

}  // namespace

class OpenBoardTest : public BoardTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpenBoardTest, DrawnOrderFillsTheSlotsAndTheTitleBecomesTheCaption) {
    const OpeningCase& c = GetParam();
    Form2& board = open(numberedNames(c.names), c.competition);

    // Caps the expected names at the 32 playing slots: 40 names leave N0 to N31, and 20 leave N0
    // to N19 with empty captions after them.
    std::vector<std::string> expected = numberedNames(std::min(c.names, 32));
    expected.resize(33);  // the champion slot stays empty, whatever the drawn order holds
    EXPECT_EQ(captions(), expected);
    EXPECT_EQ(board.title.caption(), c.competition);
    EXPECT_EQ(board.caption(), c.competition);
    EXPECT_EQ(board.File1.pattern(), "%*.txt");
    EXPECT_TRUE(redLines().empty());
}

// Tests are named by index because GoogleTest allows only letters, digits and underscores there,
// while the descriptions contain spaces.
INSTANTIATE_TEST_SUITE_P(, OpenBoardTest,
                         ::testing::Values(OpeningCase{"no names", 0, "Spring Cup"},
                                           OpeningCase{"twenty names", 20, "Spring Cup"},
                                           OpeningCase{"a full draw", 32, "秋季大会"},
                                           OpeningCase{"a thirty-third name is not the champion",
                                                       33, "Cup"},
                                           OpeningCase{"later names are skipped", 40, "Cup"},
                                           OpeningCase{"an empty competition name", 3, ""},
                                           OpeningCase{"spaces are kept", 1, "  Cup  "}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(BoardTest, TwentyNamesGoDownTheLeftColumnThenTopOfTheRight) {
    open(numberedNames(20));
    EXPECT_EQ(board_->Label1(15).caption(), "N15");
    EXPECT_EQ(board_->Label1(16).caption(), "N16");
    // Slot 16 opens the right column, level with slot 0 at the top of the left one.
    EXPECT_EQ(board_->Label1(16).left(), 10200);
    EXPECT_EQ(board_->Label1(16).top(), 240);
    EXPECT_EQ(board_->Label1(19).caption(), "N19");
    EXPECT_EQ(board_->Label1(20).caption(), "");
}

TEST_F(BoardTest, BoardKeepsItsNamesWhenTheEntryWindowChangesLater) {
    open({"Aoki", "Baba"}, "Cup");
    drawn_.clear();
    drawn_.addItem("Other");
    competition_.setText("Other cup");
    EXPECT_EQ(board_->Label1(0).caption(), "Aoki");
    EXPECT_EQ(board_->title.caption(), "Cup");
    EXPECT_EQ(board_->caption(), "Cup");
}

TEST_F(BoardTest, OpeningAgainStartsAfresh) {
    Form2& board = open(numberedNames(4), "Cup");
    for (int i = 0; i < 5; ++i)
        board.Label1(0).mouseDown(forms::kLeftButton);
    rename(2, "Renamed");
    board.mnumember.click();
    board.mnudel.click();
    // The old state must differ from a fresh board's before closing, or the checks after show()
    // would prove nothing.
    ASSERT_EQ(board.mflg, -1);
    ASSERT_EQ(board.dflg, -1);
    board.Label1(20).mouseDown(forms::kLeftButton);
    ASSERT_EQ(board.nm, 20);

    board.mnureturn.click();
    ASSERT_FALSE(board.isOpen());
    drawn_.clear();
    for (const char* n : {"A", "B"})
        drawn_.addItem(n);
    // The same object is shown again without the open() helper, so the form itself has to reset
    // its state.
    board.show();

    std::vector<std::string> expected{"A", "B"};
    expected.resize(33);
    EXPECT_EQ(captions(), expected);
    EXPECT_TRUE(redLines().empty());
    // A reopened board has the untouched line colour, not the black that a load leaves.
    EXPECT_EQ(board.Line(1).colour(), kSystemWindowText);
    EXPECT_EQ(board.mflg, 0);
    EXPECT_EQ(board.dflg, 0);
    EXPECT_EQ(board.nm, 0);
    EXPECT_FALSE(board.Text1.visible());
    EXPECT_EQ(board.Text1.left(), 1800);
}

}  // namespace vornak
