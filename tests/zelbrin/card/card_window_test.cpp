/*
 * Exercises the card window's behaviour apart from card files and pages: starting colours from
 * ropt.txt, closing and reopening, champion marks, the new-card command, the file panel, the
 * picture name box and the option menus. Tests click controls or set values and then read back
 * colours, visibility, check marks and the plain members cent, shc and flg. Small helpers turn the
 * 31 labels and the panel's state into single values, so that one comparison covers them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/zelbrin/card/card_fixture.h"
#include "zelbrin/shared/champion.h"

using zelbrin::Form3;

namespace {

constexpr BasicColour kDesignBack = 0x00808000;
constexpr BasicColour kChampion = 0x008888DD;

std::vector<BasicColour> labelColours(Form3& card) {
    std::vector<BasicColour> all;
    for (int i = 0; i <= 30; ++i)
        all.push_back(card.Label1(i).foreColour());
    return all;
}

std::vector<BasicColour> same(BasicColour c) {
    return std::vector<BasicColour>(31, c);
}

// Found by type among the window's controls, so a text box added later is covered by the new-card
// test without being listed.
std::vector<forms::TextBox*> textBoxes(Form3& card) {
    std::vector<forms::TextBox*> boxes;
    for (forms::Control* c : card.controls())
        if (auto* box = dynamic_cast<forms::TextBox*>(c))
            boxes.push_back(box);
    return boxes;
}

// Visibility of File1, Command1 and Command2 with the panel's mode: flg is 0 on opening, 1 after
// mnuload and 2 after mnudel. Hiding the panel does not reset flg.
struct PanelState {
    bool list, cancel, remove;
    int flg;
    bool operator==(const PanelState&) const = default;
};

PanelState panels(Form3& card) {
    return {card.File1.visible(), card.Command1.visible(), card.Command2.visible(), card.flg};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PanelState; without it a failure would print raw bytes.
void PrintTo(const PanelState& s, std::ostream* out) {
    *out << "{list " << s.list << ", cancel " << s.cancel << ", remove " << s.remove << ", flg "
         << s.flg << "}";
}

}  // namespace

using CardWindow = CardTest;

TEST_F(CardWindow, OpeningTakesTheStoredColoursByTheirRules) {
    struct Case {
        const char* what;
        const char* ropt;  // null: no file
        BasicColour back, labels;
    };
    // A missing item counts as black, but one that is present and no colour keeps the design
    // value. So "13631488" alone gives black labels, while "green,white" leaves them white.
    // Negative numbers pass only as system colours, as -2147483643 does and -5 does not.
    const Case cases[] = {
        {"no ropt.txt", nullptr, kBlack, kBlack},
        {"empty file", "", kBlack, kBlack},
        {"pink and black", "13421823,0\r\n", 0x00CCCCFF, kBlack},
        {"one item", "13631488\r\n", 0x00D00000, kBlack},
        {"not numbers", "green,white\r\n", kDesignBack, kWhite},
        {"not colours", "16777216,-5\r\n", kDesignBack, kWhite},
        {"desktop colours", "-2147483643,-2147483640\r\n", kSystemWindowBackground,
         kSystemWindowText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The directory is shared by the cases, so the previous file must go before the case that
        // wants none.
        std::filesystem::remove("ropt.txt");
        if (c.ropt)
            writeBytes("ropt.txt", c.ropt);
        Form3& card = open();
        EXPECT_EQ(card.backColour(), c.back);
        EXPECT_EQ(labelColours(card), same(c.labels));
        // Label2 and the check boxes do not follow the stored colours.
        EXPECT_EQ(card.Label2.foreColour(), kSystemWindowText);
        EXPECT_EQ(card.champ(0).backColour(), 0x00404040u);
        EXPECT_EQ(card.File1.pattern(), "$*.txt");
        EXPECT_EQ(card.cent, -1);
        EXPECT_EQ(card.shc, 0);
        EXPECT_EQ(card.flg, 0);
        if (c.ropt) {
            EXPECT_EQ(readBytes("ropt.txt"), c.ropt) << "opening writes nothing";
        }
    }
}

TEST_F(CardWindow, BackClosesTheCardAndTheNextOpeningStartsAfresh) {
    writeBytes("ropt.txt", "13631488,16777215\r\n");
    Form3& card = open();
    fill(card, {"d", "o", "c", "v", {}});
    card.champ(2).setValue(1);
    card.haikei.setText("bg.jpg");
    card.mnuoff.click();
    card.mnushcw.click();
    card.mnuload.click();
    card.mnupink.click();
    // Rewritten while the card is open, with values unlike both the design and the first file.
    // Black and 0xFF after reopening can then only come from reading it again.
    writeBytes("ropt.txt", "0,255\r\n");

    card.mnuback2.click();
    EXPECT_FALSE(card.isOpen());
    ASSERT_FALSE(person.closed.empty());
    EXPECT_EQ(person.closed.back(), &card);
    EXPECT_TRUE(launcher_.isOpen());
    EXPECT_TRUE(launcher_.visible());

    // Shows the same object again instead of calling open(), which would build a new window and
    // prove nothing about the reset.
    card.show();
    EXPECT_EQ(card.hiduke.text(), "");
    EXPECT_EQ(card.haikei.text(), "");
    EXPECT_EQ(card.champ(2).value(), 0);
    // The design colour, not white: reopening restores the box, whereas clearing the mark by hand
    // would leave it white.
    EXPECT_EQ(card.winner(2).backColour(), kSystemWindowBackground);
    EXPECT_EQ(card.backColour(), kBlack);
    EXPECT_EQ(labelColours(card), same(0x000000FF));
    EXPECT_EQ(card.cent, -1);
    EXPECT_EQ(card.shc, 0);
    EXPECT_TRUE(card.mnuon.checked());
    EXPECT_FALSE(card.mnuoff.checked());
    EXPECT_TRUE(card.mnushcd.checked());
    EXPECT_FALSE(card.mnushcw.checked());
    EXPECT_EQ(panels(card), (PanelState{false, false, false, 0}));
}

TEST_F(CardWindow, ChampionMarksColourTheirOwnSideOnly) {
    Form3& card = open();
    card.champ(3).setValue(1);
    EXPECT_EQ(card.winner(3).backColour(), kChampion);
    EXPECT_EQ(card.loser(3).backColour(), kSystemWindowBackground);
    card.champ(3).setValue(0);
    // Unmarking paints white and does not bring back the system window colour that the box had at
    // first.
    EXPECT_EQ(card.winner(3).backColour(), kWhite);

    card.champ2(11).setValue(1);
    EXPECT_EQ(card.loser(11).backColour(), kChampion);
    EXPECT_EQ(card.winner(11).backColour(), kSystemWindowBackground);
    // A greyed mark counts as no champion.
    card.champ2(11).setValue(2);
    EXPECT_EQ(card.loser(11).backColour(), kWhite);
    EXPECT_FALSE(zelbrin::isChampion(card.champ2(11)));
}

TEST_F(CardWindow, NewCardEmptiesAndWhitensEveryBoxAndKeepsColoursAndOptions) {
    writeBytes("ropt.txt", "13421823,255\r\n");
    Form3& card = open();
    // Includes the hidden picture name box, which therefore also loses its text and its own colour
    // below.
    for (forms::TextBox* box : textBoxes(card))
        box->setText("x");
    card.champ(0).setValue(1);
    card.champ2(5).setValue(2);
    card.mnuoff.click();
    card.mnushcw.click();
    card.mnuload.click();
    card.mnudel.click();

    card.mnunew.click();

    for (forms::TextBox* box : textBoxes(card)) {
        EXPECT_EQ(box->text(), "") << box->name() << box->index();
        EXPECT_EQ(box->backColour(), kWhite) << box->name() << box->index();
    }
    // 12 rows of match, winner and loser make 36, and the four heading fields and haikei make 41.
    // This guards the loops above against passing on too few boxes.
    EXPECT_EQ(textBoxes(card).size(), 41u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(card.champ(i).value(), 0);
        EXPECT_EQ(card.champ2(i).value(), 0);
    }
    EXPECT_EQ(card.backColour(), 0x00CCCCFFu);
    EXPECT_EQ(labelColours(card), same(0x000000FF));
    EXPECT_EQ(card.cent, 0);
    EXPECT_EQ(card.shc, -1);
    EXPECT_TRUE(card.mnuoff.checked());
    EXPECT_TRUE(card.mnushcw.checked());
    // The command hides the list and Command2 but leaves Command1 and flg as mnudel set them.
    EXPECT_EQ(panels(card), (PanelState{false, true, false, 2})) << "キャンセル keeps its state";
}

TEST_F(CardWindow, PanelCommandsShowAndHideTheListAndItsButtons) {
    Form3& card = open();
    // Exactly one of menu and button is set in each step; the other is null.
    struct Step {
        const char* what;
        forms::MenuItem Form3::*menu;
        forms::Button Form3::*button;
        PanelState after;
    };
    // The steps share one window, so each starts from the state before it. That is how キャンセル can
    // leave Command2 visible with flg 2, and the next 読み込み is what hides it.
    const Step steps[] = {
        {"読み込み", &Form3::mnuload, nullptr, {true, true, false, 1}},
        {"削除 menu", &Form3::mnudel, nullptr, {true, true, true, 2}},
        {"キャンセル", nullptr, &Form3::Command1, {false, false, true, 2}},
        {"読み込み again", &Form3::mnuload, nullptr, {true, true, false, 1}},
        {"新規作成", &Form3::mnunew, nullptr, {false, true, false, 1}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.menu)
            (card.*s.menu).click();
        else
            (card.*s.button).click();
        EXPECT_EQ(panels(card), s.after);
    }
}

TEST_F(CardWindow, ThePictureNameBoxHidesOnEnterOnLeavingAndOnTheSurface) {
    Form3& card = open();
    enum class Hide { Enter, LostFocus, Surface };
    // mnupic shows the box again at the start of each round, so one window serves all three ways
    // of hiding it.
    for (Hide how : {Hide::Enter, Hide::LostFocus, Hide::Surface}) {
        SCOPED_TRACE(static_cast<int>(how));
        card.mnupic.click();
        EXPECT_TRUE(card.haikei.visible());
        EXPECT_TRUE(card.Label2.visible());
        EXPECT_EQ(person.focused, &card.haikei);
        card.haikei.keyPress('a');
        EXPECT_TRUE(card.haikei.visible()) << "other keys type as usual";
        card.haikei.setText("bg.jpg");
        switch (how) {
            case Hide::Enter:
                card.haikei.keyPress(forms::kEnterKey);
                break;
            case Hide::LostFocus:
                card.haikei.lostFocus();
                break;
            case Hide::Surface:
                card.click();
                break;
        }
        EXPECT_FALSE(card.haikei.visible());
        EXPECT_FALSE(card.Label2.visible());
        // Hiding is no cancel: the typed name stays, whichever way the box was closed.
        EXPECT_EQ(card.haikei.text(), "bg.jpg");
        EXPECT_EQ(card.haikei.backColour(), 0x00C0FFFFu);
    }
}

// Each click must set the value, check its own item and uncheck the other. The values are -1 and
// 0, with -1 meaning centring on for cent and white for shc.
TEST_F(CardWindow, OptionPairsActLikeRadioItems) {
    Form3& card = open();
    card.mnuoff.click();
    EXPECT_EQ(card.cent, 0);
    EXPECT_FALSE(card.mnuon.checked());
    EXPECT_TRUE(card.mnuoff.checked());
    card.mnuon.click();
    EXPECT_EQ(card.cent, -1);
    EXPECT_TRUE(card.mnuon.checked());
    EXPECT_FALSE(card.mnuoff.checked());

    card.mnushcw.click();
    EXPECT_EQ(card.shc, -1);
    EXPECT_TRUE(card.mnushcw.checked());
    EXPECT_FALSE(card.mnushcd.checked());
    card.mnushcd.click();
    EXPECT_EQ(card.shc, 0);
    EXPECT_FALSE(card.mnushcw.checked());
    EXPECT_TRUE(card.mnushcd.checked());
}
