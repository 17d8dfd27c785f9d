/*
 * Checks that the card window and the two results windows work from one colour choice, whichever
 * side it was picked on. The fixture builds the launcher and the card on a scripted desktop in a
 * temporary folder, and the tests drive them by button and menu clicks. A pick is made on one
 * side, that window is left, and the other side is opened and compared. Each test starts without a
 * stored choice, so the first card to open is black.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/results/form4.h"

using zelbrin::Form3;
using zelbrin::Form4;

namespace {

// Covers the 31 labels with indexes 0 to 30 and stops at the first that differs, so a failure does
// not tell which one it was.
bool cardLabelsAre(Form3& card, BasicColour c) {
    for (int i = 0; i <= 30; ++i)
        if (card.Label1(i).foreColour() != c)
            return false;
    return true;
}

}  // namespace

// The program as it starts: the launcher with the card window handed to it.
class SharedColours : public InTempDir {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        launcher = std::make_unique<Form4>(person);
        card = std::make_unique<Form3>(person, *launcher);
        launcher->setCardWindow(*card);
        launcher->show();
    }
    // The card was built on a reference to the launcher, so it has to go first.
    void TearDown() override {
        card.reset();
        launcher.reset();
        InTempDir::TearDown();
    }

    // Declared before the windows, which hold on to it, so that it is destroyed after them.
    ScriptedDesktop person{"Zelbrin"};
    std::unique_ptr<Form4> launcher;
    std::unique_ptr<Form3> card;
};

TEST_F(SharedColours, TheCardButtonOpensTheCardAndBackReturnsToTheLauncher) {
    launcher->Command1.click();
    EXPECT_TRUE(card->isOpen());
    EXPECT_TRUE(card->visible());
    EXPECT_EQ(card->backColour(), kBlack) << "no ropt.txt yet";
    card->mnuback2.click();
    EXPECT_FALSE(card->isOpen());
    EXPECT_TRUE(launcher->isOpen());
    // The card is opened again so that Command3 is tried while it is still up.
    launcher->Command1.click();
    EXPECT_TRUE(card->isOpen());
    launcher->Command3.click();
    EXPECT_FALSE(card->isOpen());
    EXPECT_EQ(person.ends, 1);
}

TEST_F(SharedColours, ACardPickIsWhatTheResultsWindowsOpenWith) {
    launcher->Command1.click();
    card->mnupink.click();
    card->mnufcrnd.click();
    // The test does not assume which colour the menu item gives: it reads what the card shows and
    // expects the same on the results side.
    const BasicColour text = card->textColour();
    card->mnuback2.click();

    launcher->Command2.click();
    EXPECT_EQ(launcher->results1.backColour(), 0x00CCCCFFu);
    EXPECT_EQ(launcher->results2.backColour(), 0x00CCCCFFu);
    EXPECT_EQ(launcher->results1.textColour(), text);
}

TEST_F(SharedColours, AResultsPickIsWhatTheCardOpensWith) {
    launcher->Command2.click();
    launcher->results1.mnublue.click();
    launcher->results1.mnufrnd.click();
    const BasicColour text = launcher->results1.textColour();
    launcher->results1.mnuback.click();

    launcher->Command1.click();
    EXPECT_EQ(card->backColour(), 0x00D00000u);
    EXPECT_TRUE(cardLabelsAre(*card, text));

    // And the card's 設定色 takes a pick made on the results windows while it is open.
    launcher->Command2.click();
    launcher->results1.mnufwhite.click();
    card->mnudeffcolor.click();
    EXPECT_TRUE(cardLabelsAre(*card, kWhite));
    // Only the text colour is taken over here: the mark keeps this grey and does not turn to the
    // stored back colour 0x00D00000.
    EXPECT_EQ(card->champ(0).backColour(), 0x00404040u);
}
