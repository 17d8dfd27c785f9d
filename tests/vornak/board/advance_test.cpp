/*
 * Plays short lists of mouse presses and renames on a board of 32 entrant slots and checks what
 * they leave behind: the red and black bracket lines, the caption of the champion slot, the beeps
 * and the spoken texts. The largest part is a table of scripts. One parameterised test opens a
 * fresh board for each row, replays its steps, checks the line pairs after each step and compares
 * the whole board at the end. Separate tests cover the spoken texts, a press in rename mode and
 * direct calls that bypass the mouse.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/vornak/board/board_fixture.h"

namespace vornak {

namespace {

// One step of a script: a mouse button pressed on a slot, or (button 0) a rename of the slot.
struct Step {
    // 0 to 15 are the entrants of the left half, 16 to 31 those of the right, and 32 is the
    // champion slot.
    int slot;
    int button;
    // Read only when button is 0.
    std::string name;
};

Step L(int slot) {
    return {slot, forms::kLeftButton, {}};
}
Step R(int slot) {
    return {slot, forms::kRightButton, {}};
}
Step M(int slot) {
    return {slot, forms::kMiddleButton, {}};
}
Step Rename(int slot, std::string name) {
    return {slot, 0, std::move(name)};
}

// A click wins one round and 32 slots make five rounds, so times(5, L(0)) carries slot 0 from
// round 1 to the champion slot.
std::vector<Step> times(int count, Step step) {
    return std::vector<Step>(count, step);
}

// Appends to its own copy of the first list, so calls can nest: then(times(5, L(16)),
// then(times(4, L(0)), {R(0)})) gives 5 + 4 + 1 = 10 steps.
std::vector<Step> then(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The left finalist's path of slot 0, and the lines the five clicks turn black.
const std::set<int> kSlot0Champion{1, 3, 33, 35, 49, 51, 57, 59, 61, 123};
// Two lines for each of the four rounds before the final, and 122 for the right finalist.
const std::set<int> kSlot0Beaten{2, 4, 34, 36, 50, 52, 58, 60, 122};

struct Script {
    const char* what;
    // With fewer than 32 names the remaining slots stay empty, as slot 25 does on a board of 20.
    int names;  // the board opens with N0, N1, ...
    std::vector<Step> steps;
    std::set<int> red;    // exactly the red lines afterwards
    std::set<int> black;  // lines that must be black; every other line keeps its start colour
    std::string champion;
    // One for each right click in the steps, whether or not it found a win to take back; left and
    // middle clicks add none.
    int beeps;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing row, so it must
// stay in the namespace of Script. Without it the report would show the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Script& s) {
    return out << s.what;
}

// Clicks work by place on the bracket, not by entrant. After five clicks on slot 0, R(3) takes
// back the final, round 4 and round 3 in turn, because slots 0 and 3 share those sides. In round 2
// they are opponents (33 and 35 against 34 and 36), so the fourth R(3) only beeps. In the same way
// {L(1), L(1), L(0)} hands round 1 to slot 0 and leaves 33 and 35 red, since both slots share that
// side of round 2.
const std::vector<Script> kScripts{
    {"left click wins round 1", 32, {L(0)}, {1, 3}, {2, 4}, "", 0},
    {"lower side wins round 1", 32, {L(3)}, {8, 5}, {7, 6}, "", 0},
    {"right half wins round 1", 32, {L(17)}, {63, 65}, {62, 64}, "", 0},
    {"five clicks make slot 0 champion", 32, times(5, L(0)), kSlot0Champion, kSlot0Beaten, "N0", 0},
    {"sixth click changes no line and copies the new name", 32,
     then(times(5, L(0)), {Rename(0, "Zed"), L(0)}), kSlot0Champion, kSlot0Beaten, "Zed", 0},
    {"renaming the champion's slot leaves the champion slot", 32,
     then(times(5, L(0)), {Rename(0, "Zed")}), kSlot0Champion, kSlot0Beaten, "N0", 0},
    {"the champion slot renamed directly", 32, then(times(5, L(0)), {Rename(32, "Direct")}),
     kSlot0Champion, kSlot0Beaten, "Direct", 0},
    {"five clicks make slot 16 champion",
     32,
     times(5, L(16)),
     {62, 64, 94, 96, 110, 112, 118, 120, 122, 123},
     {63, 65, 95, 97, 111, 113, 119, 121, 61},
     "N16",
     0},
    {"withdrawing the final empties the champion slot only",
     32,
     then(times(5, L(0)), {R(3)}),
     {1, 3, 33, 35, 49, 51, 57, 59},
     {2, 4, 34, 36, 50, 52, 58, 60, 61, 122, 123},
     "",
     1},
    {"second right click withdraws round 4",
     32,
     then(times(5, L(0)), times(2, R(3))),
     {1, 3, 33, 35, 49, 51},
     {2, 4, 34, 36, 50, 52, 57, 59, 58, 60, 61, 122, 123},
     "",
     2},
    {"third right click withdraws round 3",
     32,
     then(times(5, L(0)), times(3, R(3))),
     {1, 3, 33, 35},
     {2, 4, 34, 36, 49, 51, 50, 52, 57, 59, 58, 60, 61, 122, 123},
     "",
     3},
    {"fourth right click finds no own side of slot 3",
     32,
     then(times(5, L(0)), times(4, R(3))),
     {1, 3, 33, 35},
     {2, 4, 34, 36, 49, 51, 50, 52, 57, 59, 58, 60, 61, 122, 123},
     "",
     4},
    {"right click on 20 withdraws the round 2 slot 21 won",
     32,
     {L(16), L(16), L(21), L(21), R(20)},
     {62, 64, 94, 96, 71, 73},
     {63, 65, 95, 97, 70, 72, 98, 100, 99, 101},
     "",
     1},
    {"right click on 21 withdraws the same match",
     32,
     {L(16), L(16), L(21), L(21), R(21)},
     {62, 64, 94, 96, 71, 73},
     {63, 65, 95, 97, 70, 72, 98, 100, 99, 101},
     "",
     1},
    {"right click on a new board", 32, {R(0)}, {}, {}, "", 1},
    {"empty slot advanced to the final empties the champion slot",
     20,
     then(times(5, L(0)), times(5, L(25))),
     {1, 3, 33, 35, 49, 51, 57, 59, 79, 81, 102, 104, 114, 116, 119, 121, 122, 123},
     {2, 4, 34, 36, 50, 52, 58, 60, 78, 80, 103, 105, 115, 117, 118, 120, 61},
     "",
     0},
    {"the champion slot takes no clicks but a right click beeps", 32,
     then(times(5, L(0)), {L(32), R(32), L(32)}), kSlot0Champion, kSlot0Beaten, "N0", 1},
    {"the middle button does nothing",
     32,
     then(times(2, L(0)), {M(0), M(1), M(32)}),
     {1, 3, 33, 35},
     {2, 4, 34, 36},
     "",
     0},
    {"takeover keeps the later marks at the place",
     32,
     {L(1), L(1), L(0)},
     {1, 3, 33, 35},
     {2, 4, 34, 36},
     "",
     0},
    {"takeover leaves the champion until the new holder is clicked", 32,
     then(times(5, L(1)), {L(0)}), kSlot0Champion, kSlot0Beaten, "N1", 0},
    {"the new holder reaches the champion slot at once", 32, then(times(5, L(1)), {L(0), L(0)}),
     kSlot0Champion, kSlot0Beaten, "N0", 0},
    {"a round taken over from below",
     32,
     {L(0), L(0), L(0), L(2), L(2)},
     {1, 3, 7, 6, 34, 36, 49, 51},
     {2, 4, 8, 5, 33, 35, 50, 52},
     "",
     0},
    {"withdrawal by place takes back the round slot 1 won",
     32,
     {L(1), L(1), R(0)},
     {2, 4},
     {1, 3, 33, 35, 34, 36},
     "",
     1},
    {"a right click never withdraws the opposite side's win",
     32,
     {L(1), R(0)},
     {2, 4},
     {1, 3},
     "",
     1},
    {"any left slot withdraws the left final",
     32,
     then(times(5, L(0)), {R(15)}),
     {1, 3, 33, 35, 49, 51, 57, 59},
     {2, 4, 34, 36, 50, 52, 58, 60, 61, 122, 123},
     "",
     1},
    {"the right final stays when a left slot withdraws",
     32,
     then(times(5, L(16)), then(times(4, L(0)), {R(0)})),
     {62, 64, 94, 96, 110, 112, 118, 120, 122, 123, 1, 3, 33, 35, 49, 51},
     {63, 65, 95, 97, 111, 113, 119, 121, 61, 2, 4, 34, 36, 50, 52, 57, 59, 58, 60},
     "N16",
     1},
    {"the left finalist takes the final from the right",
     32,
     then(times(5, L(16)), times(5, L(0))),
     {62, 64, 94, 96, 110, 112, 118, 120, 1, 3, 33, 35, 49, 51, 57, 59, 61, 123},
     {63, 65, 95, 97, 111, 113, 119, 121, 122, 2, 4, 34, 36, 50, 52, 58, 60},
     "N0",
     0},
    {"a whole competition run down to nothing",
     32,
     then(times(5, L(9)), times(6, R(9))),
     {},
     {20, 17, 19, 18, 41, 43, 42, 44, 53, 55, 54, 56, 58, 60, 57, 59, 61, 122, 123},
     "",
     6},
};

// A side's stub and half line are both red or both not; Line123 is red with a marked final.
void expectSidesAgree(Form2& board) {
    for (const bracket::Match& m : bracket::matches())
        for (const bracket::Side& side : {m.upper, m.lower}) {
            const BasicColour half = board.Line(side.half).colour();
            EXPECT_EQ(board.marked(side.stub), half == kRed)
                << "Line" << side.stub << " / Line" << side.half;
            // This holds for matches not yet played too, so a half line must already start in one
            // of these two colours.
            EXPECT_TRUE(half == kRed || half == kBlack) << "Line" << side.half;
        }
    // Both finalists share Line123: slot 0 wins with 61 and 123, slot 16 with 122 and 123.
    EXPECT_EQ(board.Line(123).colour() == kRed, board.marked(61) || board.marked(122));
    // Taking the final over must unmark the other finalist in the same step.
    EXPECT_FALSE(board.marked(61) && board.marked(122));
}

}  // namespace

class ClickScript : public BoardTest, public ::testing::WithParamInterface<Script> {};

// The red lines are compared as an exact set and the others by colour, so a stray red line fails
// even if its row does not list it.
TEST_P(ClickScript, LeavesTheExpectedLinesAndChampion) {
    const Script& script = GetParam();
    Form2& board = open(numberedNames(script.names));

    // The expected entrant captions, tracked apart from the board. The resize pads with empty
    // strings: 20 names leave 12 empty slots.
    std::vector<std::string> slots = numberedNames(script.names);
    slots.resize(32);
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
        const Step& step = script.steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        if (step.button == 0) {
            rename(step.slot, step.name);
            // Slot 32 has no place in this list, and writing there would run past its end; its
            // caption is compared with script.champion instead.
            if (step.slot < 32)
                slots[static_cast<std::size_t>(step.slot)] = step.name;
        } else {
            board.Label1(step.slot).mouseDown(step.button, 0, 100, 100);
        }
        // Checked inside the loop, so a pair left half painted fails at the step that caused it,
        // even if a later step would repaint it.
        expectSidesAgree(board);
    }

    EXPECT_EQ(redLines(), script.red);
    for (int n = 1; n <= bracket::kLines; ++n) {
        if (script.red.contains(n))
            continue;
        // Lines that lost or were withdrawn must be black whatever their design colour: after R(3)
        // takes back the final, that means 61, 122 and 123.
        const BasicColour expected =
            script.black.contains(n) ? kBlack : board.Line(n).design().fore;
        EXPECT_EQ(board.Line(n).colour(), expected) << "Line" << n;
    }
    EXPECT_EQ(board.Label1(32).caption(), script.champion);
    EXPECT_EQ(person.beeps, script.beeps);
    // Advancing and withdrawing never touch an entrant slot.
    std::vector<std::string> now = captions();
    // The last caption is the champion slot, which wins and withdrawals do change.
    now.pop_back();
    EXPECT_EQ(now, slots);
}

// Test names may hold only letters, digits and underscores, so the index names the case and not
// the phrase in what. A row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(, ClickScript, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return "script" + std::to_string(info.index); });

// Each press on a slot tells a screen reader how far its entrant has come now; a win of the
// final tells the champion.
TEST_F(BoardTest, EachPressTellsTheSlotsNewState) {
    // One text for each left or right press on an entrant slot, in order, giving the pressed
    // slot's own state. After R(0) slot 0 is back in the final, while R(1) tells that slot 1 is
    // beaten, since slot 0 still holds round 1. Only the champion's text carries a name.
    const struct {
        const char* what;
        int names;
        std::vector<Step> steps;
        std::vector<std::string> told;
    } cases[] = {
        {"slot 0 through to the champion",
         32,
         times(5, L(0)),
         {"2回戦", "準々決勝", "準決勝", "決勝", "優勝 N0"}},
        {"a champion withdrawn, then the beaten neighbour pressed",
         32,
         then(times(5, L(0)), {R(0), R(1)}),
         {"2回戦", "準々決勝", "準決勝", "決勝", "優勝 N0", "決勝", "敗退"}},
        {"the beaten side takes the match over", 32, {L(0), L(1)}, {"2回戦", "2回戦"}},
        {"a press with nothing to take back", 32, {R(5)}, {"1回戦"}},
        {"an empty slot", 20, {L(25)}, {"2回戦"}},
        {"the champion slot and the middle button tell nothing", 32, {L(32), R(32), M(0)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form2& board = open(numberedNames(c.names));
        // The same person serves each board opened in this loop, so texts from the case before
        // would otherwise be counted again.
        person.announced.clear();
        for (const Step& step : c.steps)
            board.Label1(step.slot).mouseDown(step.button, 0, 100, 100);
        EXPECT_EQ(person.announced, c.told);
    }
}

// A slot pressed while renaming takes the name box; the box is spoken, not the slot.
TEST_F(BoardTest, APressWhileRenamingTellsNothing) {
    Form2& board = open(numberedNames(32));
    board.mnumember.click();
    // Cleared after the menu click, so that only the press on slot 3 can add a text.
    person.announced.clear();
    board.Label1(3).mouseDown(forms::kLeftButton, 0, 100, 100);
    EXPECT_TRUE(person.announced.empty());
}

TEST_F(BoardTest, AdvancingAndWithdrawingTheChampionSlotIsANoOp) {
    Form2& board = open(numberedNames(32));
    // N7 becomes champion first, so a withdrawal that did act on slot 32 would have a win to take
    // back.
    for (int i = 0; i < 5; ++i)
        board.AdvanceSlot(7);
    const std::vector<BasicColour> before = lineColours();
    board.AdvanceSlot(32);
    board.WithdrawSlot(32);
    EXPECT_EQ(lineColours(), before);
    EXPECT_EQ(board.Label1(32).caption(), "N7");
    // A right click on slot 32 beeps in the script table, but this direct call does not: that beep
    // belongs to the press.
    EXPECT_EQ(person.beeps, 0);
}

}  // namespace vornak
