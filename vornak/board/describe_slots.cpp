#include <array>
#include <string>

#include "vornak/board/form2.h"

namespace vornak {

namespace {

constexpr std::array<const char*, 5> kRounds{"1回戦", "2回戦", "準々決勝", "準決勝", "決勝"};

// How far the entrant of slot s (0..31) has come: its own sides are counted from round 1 up
// to the first one not marked, which names the match it plays next, unless the other side of
// that match is marked.
std::string progress(const Form2& board, int slot) {
    for (int r = 1; r <= 5; ++r) {
        const int own = r <= 4 ? bracket::ownSide(slot, r).stub : bracket::finalLine(slot);
        if (board.marked(own))
            continue;
        const int other =
            r <= 4 ? bracket::oppositeSide(slot, r).stub : bracket::otherFinalLine(slot);
        return board.marked(other) ? "敗退" : kRounds[static_cast<std::size_t>(r - 1)];
    }
    return "優勝";
}

}  // namespace

void Form2::DescribeSlots() {
    for (int i = 0; i <= bracket::kChampionSlot; ++i) {
        forms::Label& slot = Label1(i);
        const std::string& place = slot.design().accessibleName;
        if (slot.caption().empty()) {
            slot.setAccessibleText({place, ""});
            continue;
        }
        const bool champion = i == bracket::kChampionSlot;
        slot.setAccessibleText(
            {place + " " + slot.caption(), champion ? std::string() : progress(*this, i)});
    }
}

}  // namespace vornak

namespace vornak {

void Form2::AnnounceSlot(int index) {
    if (index < 0 || index >= bracket::kSlots)
        return;
    const std::string state = progress(*this, index);
    if (state != "優勝") {
        desktop().announce(state);
        return;
    }
    const forms::Label& champion = Label1(bracket::kChampionSlot);
    desktop().announce(champion.accessibleText() ? champion.accessibleText()->name
                                                 : champion.caption());
}

}  // namespace vornak
