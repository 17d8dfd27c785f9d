#include "vornak/board/form2.h"

namespace vornak {

void Form2::Label1_MouseDown(int index, int button, int /*shift*/, int /*x*/, int /*y*/) {
    const bool renaming = mflg == -1;
    if (renaming) {
        PlaceRenameBox(index);
    } else if (button == forms::kLeftButton) {
        AdvanceSlot(index);
    } else if (button == forms::kRightButton) {
        WithdrawSlot(index);
        desktop().beep();
    }
    DescribeSlots();
    if (!renaming && (button == forms::kLeftButton || button == forms::kRightButton))
        AnnounceSlot(index);
}

void Form2::AdvanceSlot(int slot) {
    if (slot < 0 || slot >= bracket::kSlots)
        return;

    // the first round on the slot's path whose own side is not marked yet
    for (int r = 1; r <= 4; ++r) {
        const bracket::Side own = bracket::ownSide(slot, r);
        if (!marked(own.stub)) {
            setSide(own, kRed);
            setSide(bracket::oppositeSide(slot, r), kBlack);
            return;
        }
    }
    // past the semi-finals: the final
    const int finalSide = bracket::finalLine(slot);
    if (!marked(finalSide)) {
        Line(finalSide).setColour(kRed);
        Line(bracket::kChampionLine).setColour(kRed);
        Line(bracket::otherFinalLine(slot)).setColour(kBlack);
    }
    // the champion slot takes the caption
    Label1(bracket::kChampionSlot).setCaption(Label1(slot).caption());
}

void Form2::WithdrawSlot(int slot) {
    if (slot < 0 || slot >= bracket::kSlots)
        return;

    // a marked final is taken back first
    const int finalSide = bracket::finalLine(slot);
    if (marked(finalSide)) {
        Line(finalSide).setColour(kBlack);
        Line(bracket::kChampionLine).setColour(kBlack);
        Line(bracket::otherFinalLine(slot)).setColour(kBlack);
        Label1(bracket::kChampionSlot).setCaption("");
        return;
    }
    // else the highest marked round on the path
    for (int r = 4; r >= 1; --r) {
        if (marked(bracket::ownSide(slot, r).stub)) {
            setSide(bracket::ownSide(slot, r), kBlack);
            setSide(bracket::oppositeSide(slot, r), kBlack);
            return;
        }
    }
    // Nothing on the path is marked.
}

}  // namespace vornak
