/*
 * Checks what assistive tools read on the tournament board: the name of each control, the place
 * and entrant of each slot, how far an entrant has come, and the window's own name. The slot
 * readings are driven by a table: each case lists steps to do on a new board and the names and
 * descriptions expected after the last one. SlotReadings does the steps through run() and then
 * reads the texts from the widgets.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/accessible_names.h"
#include "tests/vornak/board/board_on_screen.h"
#include "vornak/board/bracket_tree.h"

namespace vornak {

class BoardNamesOnScreen : public BoardOnScreenBase {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        openBoard({"Aoki", "Baba", "Chiba", "Doi"});
    }
};

TEST_F(BoardNamesOnScreen, EveryControlIsReadOutByItsPlaceOrCaption) {
    Form2& b = *board_;
    // Slot numbers start at 0 and places at 1 on each side: slot 7 is 左 8, slot 16 is 右 1 and slot
    // 31 is 右 16. A slot without an entrant is read by its place alone.
    const std::vector<NamedControl> table{
        {&b.Label1(0), "左 1 Aoki"}, {&b.Label1(7), "左 8"},     {&b.Label1(15), "左 16"},
        {&b.Label1(16), "右 1"},     {&b.Label1(31), "右 16"},   {&b.Label1(32), "優勝"},
        {&b.title, "タイトル"},      {&b.Text1, "メンバー変更"}, {&b.File1, "ファイル一覧"},
        {&b.Command1, "削除"},       {&b.Image1, "壁紙"},        {&b.mnufile, "ファイル"},
        {&b.mnusave, "記録"},        {&b.mnuwall, "壁紙"},       {&b.mnumember, "メンバー変更"},
        {&b.mnureturn, "戻る"},
    };
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // offending entries.
    EXPECT_EQ(misnamedControls(*desktop_, table), std::vector<std::string>{});
    EXPECT_EQ(unnamedControls(*desktop_, b), std::vector<std::string>{});
}

// The names follow the board as it is shown: the left column counted from the top, then the
// right one.
TEST_F(BoardNamesOnScreen, SlotNamesFollowTheirSideAndPlaceOnScreen) {
    // The centre of the champion slot divides the left side from the right.
    const QRect champion = desktop_->widgetFor(board_->Label1(bracket::kChampionSlot))->geometry();
    std::map<std::string, std::vector<std::pair<int, std::string>>> sides;  // side -> (top, name)
    for (int slot = 0; slot < bracket::kSlots; ++slot) {
        const QRect at = desktop_->widgetFor(board_->Label1(slot))->geometry();
        const std::string side = at.center().x() < champion.center().x() ? "左" : "右";
        // The place comes first, then the entrant.
        const std::string name = accessibleText(desktop_->widgetFor(board_->Label1(slot)));
        // Cuts the name at its second space: "左 1 Aoki" becomes "左 1". An empty slot such as "左 8"
        // has only one space, so the search returns npos and the whole name is kept.
        sides[side].emplace_back(at.top(), name.substr(0, name.find(' ', name.find(' ') + 1)));
    }
    ASSERT_EQ(sides.size(), 2u);
    for (auto& [side, places] : sides) {
        ASSERT_EQ(places.size(), 16u) << side;
        // Ordered by position on screen and not by slot number, so the check would notice slots
        // laid out in another order than they are named.
        std::sort(places.begin(), places.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t k = 0; k < places.size(); ++k)
            EXPECT_EQ(places[k].second, side + " " + std::to_string(k + 1))
                << "the slot " << k + 1 << " from the top on the " << side << " side";
    }
}

// What a screen reader hears of a slot: its place and entrant, and how far the entrant has come.
namespace {

// One thing done to the board: a press on a slot, a rename, or loading a bracket file.
struct Step {
    // Press uses slot and button, Rename uses slot and text, and Load uses only text, the file's
    // name.
    enum Kind { Press, Rename, Load } kind;
    int slot = 0;
    Qt::MouseButton button = Qt::LeftButton;
    std::string text;
};

Step L(int slot) {
    return {Step::Press, slot, Qt::LeftButton, {}};
}
Step R(int slot) {
    return {Step::Press, slot, Qt::RightButton, {}};
}
// Each left press carries the entrant one round further, so times(5, 0) takes slot 0 through the
// final.
std::vector<Step> times(int count, int slot) {
    return std::vector<Step>(static_cast<std::size_t>(count), L(slot));
}
// Takes the first list by value, so it can be extended and returned without touching the caller's.
std::vector<Step> then(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Only the slots listed in a case are checked; the others may read anything.
struct Reading {
    int slot;
    std::string name, description;
};

struct BracketState {
    const char* what;
    std::vector<Step> steps;
    std::vector<Reading> readings;
};

// Lets GoogleTest show the case by its text when a test fails.
std::ostream& operator<<(std::ostream& out, const BracketState& s) {
    return out << s.what;
}

// Slots 0..16 hold these names; 17..31 are empty.
const std::vector<std::string> kEntrants{"山田太郎", "Baba", "Chiba", "Doi", "N4",   "N5",
                                         "N6",       "N7",   "N8",    "N9",  "N10",  "N11",
                                         "N12",      "N13",  "N14",   "N15", "Quinn"};

// The description follows the number of wins: none is 1回戦, one 2回戦, two 準々決勝, three 準決勝, four 決勝
// and five 優勝; a beaten entrant reads 敗退, and an empty slot stays blank even after winning. In
// "beaten in round 2", slots 0 and 2 each win once, then slot 2's second press beats slot 0. In "a
// match won by taking over", slot 1 wins twice and a single press on slot 0 takes over both wins.
// In "the final withdrawn", the right press is on slot 3, which never won, and still undoes slot
// 0's final.
const std::vector<BracketState> kStates{
    {"a new board",
     {},
     {{0, "左 1 山田太郎", "1回戦"},
      {16, "右 1 Quinn", "1回戦"},
      {20, "右 5", ""},
      {32, "優勝", ""}}},
    {"round 1 won",
     {L(0)},
     {{0, "左 1 山田太郎", "2回戦"}, {1, "左 2 Baba", "敗退"}, {2, "左 3 Chiba", "1回戦"}}},
    {"round 2 won", times(2, 0), {{0, "左 1 山田太郎", "準々決勝"}, {1, "左 2 Baba", "敗退"}}},
    {"round 3 won", times(3, 0), {{0, "左 1 山田太郎", "準決勝"}}},
    {"round 4 won", times(4, 0), {{0, "左 1 山田太郎", "決勝"}, {32, "優勝", ""}}},
    {"the final won", times(5, 0), {{0, "左 1 山田太郎", "優勝"}, {32, "優勝 山田太郎", ""}}},
    {"beaten in round 2",
     {L(0), L(2), L(2)},
     {{0, "左 1 山田太郎", "敗退"}, {2, "左 3 Chiba", "準々決勝"}, {3, "左 4 Doi", "敗退"}}},
    {"the final lost",
     then(times(4, 16), times(5, 0)),
     {{16, "右 1 Quinn", "敗退"}, {0, "左 1 山田太郎", "優勝"}, {32, "優勝 山田太郎", ""}}},
    {"the final taken by the other half",
     then(times(5, 0), times(5, 16)),
     {{16, "右 1 Quinn", "優勝"}, {0, "左 1 山田太郎", "敗退"}, {32, "優勝 Quinn", ""}}},
    {"a match won by taking over",
     {L(1), L(1), L(0)},
     {{0, "左 1 山田太郎", "準々決勝"}, {1, "左 2 Baba", "敗退"}}},
    {"a win withdrawn", then(times(2, 0), {R(0)}), {{0, "左 1 山田太郎", "2回戦"}}},
    {"the final withdrawn",
     then(times(5, 0), {R(3)}),
     {{0, "左 1 山田太郎", "決勝"}, {32, "優勝", ""}}},
    {"an empty slot that won", {L(20)}, {{20, "右 5", ""}, {21, "右 6", ""}}},
    {"a slot renamed",
     {L(2), {Step::Rename, 2, Qt::NoButton, "新人 二郎"}},
     {{2, "左 3 新人 二郎", "2回戦"}, {3, "左 4 Doi", "敗退"}}},
    {"the champion slot renamed",
     {{Step::Rename, 32, Qt::NoButton, "代理"}},
     {{32, "優勝 代理", ""}}},
    // Marks 1, 4 and 33: slot 0 won rounds 1 and 2, slot 3 round 1.
    {"a bracket file loaded",
     then(times(3, 5), {{Step::Load, 0, Qt::NoButton, "%Spring Cup.txt"}}),
     {{0, "左 1 Aoki", "準々決勝"},
      {1, "左 2 Baba", "敗退"},
      {2, "左 3 Chiba", "敗退"},
      {3, "左 4 Doi", "敗退"},
      {5, "左 6", ""},
      {16, "右 1", ""}}},
};

}  // namespace

class SlotReadings : public BoardOnScreenBase, public ::testing::WithParamInterface<BracketState> {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        // Seventeen names reach one slot into the right half, so Quinn in slot 16 can meet slot 0
        // in the final.
        openBoard(kEntrants);
    }

    void run(const Step& step) {
        switch (step.kind) {
            case Step::Press:
                QTest::mouseClick(desktop_->widgetFor(board_->Label1(step.slot)), step.button);
                break;
            case Step::Rename:
                // The menu item must come before the press on the slot, which would otherwise
                // count as a win; the new name is taken over by Enter.
                board_->mnumember.click();
                board_->Label1(step.slot).mouseDown(forms::kLeftButton);
                board_->Text1.setText(step.text);
                board_->Text1.keyPress(forms::kEnterKey);
                break;
            case Step::Load: {
                // The file has to be in the working directory before the list is shown. copy_file
                // throws when the target exists, so a case can load a given file only once.
                std::filesystem::copy_file(std::filesystem::path(BOARD_FIXTURES) / step.text,
                                           step.text);
                board_->ShowLoadList();
                const auto& names = board_->File1.names();
                // The row is looked up by name, so the step does not depend on the order of the
                // list.
                const auto at = std::find(names.begin(), names.end(), step.text);
                // A failure here ends run() only; the test goes on to its remaining steps and
                // readings.
                ASSERT_NE(at, names.end());
                board_->File1.clickName(static_cast<int>(at - names.begin()));
                break;
            }
        }
    }
};

TEST_P(SlotReadings, NameIsPlaceAndEntrantDescriptionIsHowFarItCame) {
    // All the steps are done before the first reading, so the states in between are not checked.
    for (const Step& step : GetParam().steps)
        run(step);
    for (const Reading& r : GetParam().readings) {
        QWidget* slot = desktop_->widgetFor(board_->Label1(r.slot));
        EXPECT_EQ(accessibleText(slot), r.name) << "slot " << r.slot;
        EXPECT_EQ(accessibleText(slot, QAccessible::Description), r.description)
            << "slot " << r.slot;
    }
}

INSTANTIATE_TEST_SUITE_P(BracketStates, SlotReadings, ::testing::ValuesIn(kStates));

// The window's name is its title; an empty title bar still leaves it a name.
TEST_F(BoardNamesOnScreen, TheWindowIsNamedByItsTitleOrAsTheBoard) {
    QWidget* window = desktop_->windowWidget(*board_);
    // The competition name openBoard uses when it is given none.
    EXPECT_EQ(accessibleText(window), "Spring Cup");
    board_->title.setCaption("秋の大会");
    EXPECT_EQ(accessibleText(window), "秋の大会");
    board_->title.setCaption("");
    // With no title to read, the window falls back to a fixed name, while the visible title bar
    // holds a single space.
    EXPECT_EQ(accessibleText(window), "トーナメント表");
    EXPECT_EQ(window->windowTitle(), " ") << "the title bar stays empty";
}

// Uses the base fixture directly, because the derived ones open a board with a competition name in
// SetUp.
TEST_F(BoardOnScreenBase, ABoardOpenedWithoutACompetitionNameIsNamedAsTheBoard) {
    openBoard({"Aoki"}, "");
    EXPECT_EQ(accessibleText(desktop_->windowWidget(*board_)), "トーナメント表");
}

}  // namespace vornak
