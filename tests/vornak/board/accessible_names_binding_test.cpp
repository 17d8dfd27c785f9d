#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <map>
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
    const std::vector<NamedControl> table{
        {&b.Label1(0), "左 1"},  {&b.Label1(7), "左 8"},     {&b.Label1(15), "左 16"},
        {&b.Label1(16), "右 1"}, {&b.Label1(31), "右 16"},   {&b.Label1(32), "優勝"},
        {&b.title, "タイトル"},  {&b.Text1, "メンバー変更"}, {&b.File1, "ファイル一覧"},
        {&b.Command1, "削除"},   {&b.Image1, "壁紙"},        {&b.mnufile, "ファイル"},
        {&b.mnusave, "記録"},    {&b.mnuwall, "壁紙"},       {&b.mnumember, "メンバー変更"},
        {&b.mnureturn, "戻る"},
    };
    EXPECT_EQ(misnamedControls(*desktop_, table), std::vector<std::string>{});
    EXPECT_EQ(unnamedControls(*desktop_, b), std::vector<std::string>{});
}

// A slot's caption, the entrant or the title, is its description and follows a change.
TEST_F(BoardNamesOnScreen, ASlotTellsItsEntrantAsTheDescription) {
    QWidget* first = desktop_->widgetFor(board_->Label1(0));
    EXPECT_EQ(accessibleText(first, QAccessible::Description), "Aoki");
    EXPECT_EQ(accessibleText(desktop_->widgetFor(board_->title), QAccessible::Description),
              "Spring Cup");
    board_->Label1(0).setCaption("Endo");
    EXPECT_EQ(accessibleText(first), "左 1");
    EXPECT_EQ(accessibleText(first, QAccessible::Description), "Endo");
    EXPECT_EQ(accessibleText(desktop_->widgetFor(board_->Label1(20)), QAccessible::Description), "")
        << "an empty slot";
}

// The names follow the board as it is shown: the left column counted from the top, then the
// right one.
TEST_F(BoardNamesOnScreen, SlotNamesFollowTheirSideAndPlaceOnScreen) {
    const QRect champion = desktop_->widgetFor(board_->Label1(bracket::kChampionSlot))->geometry();
    std::map<std::string, std::vector<std::pair<int, std::string>>> sides;  // side -> (top, name)
    for (int slot = 0; slot < bracket::kSlots; ++slot) {
        const QRect at = desktop_->widgetFor(board_->Label1(slot))->geometry();
        const std::string side = at.center().x() < champion.center().x() ? "左" : "右";
        sides[side].emplace_back(at.top(),
                                 accessibleText(desktop_->widgetFor(board_->Label1(slot))));
    }
    ASSERT_EQ(sides.size(), 2u);
    for (auto& [side, places] : sides) {
        ASSERT_EQ(places.size(), 16u) << side;
        std::sort(places.begin(), places.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t k = 0; k < places.size(); ++k)
            EXPECT_EQ(places[k].second, side + " " + std::to_string(k + 1))
                << "the slot " << k + 1 << " from the top on the " << side << " side";
    }
}

}  // namespace vornak
