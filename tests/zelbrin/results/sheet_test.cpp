/*
 * Checks how the sheet behaves on screen without touching results files: champion marks, the
 * new-sheet command, the file panel, the picture name box and the page options. The fixture opens
 * the sheet before each test and keeps a pointer to the first window, which a test that closes and
 * reopens the sheet must set again. Bouts 0 to 5 are on the first window and 6 to 11 on the
 * second, under one running index.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/zelbrin/results/results_fixture.h"

namespace {

using zelbrin::Form1;

constexpr BasicColour kHighlight = 0x008888DD;

// What the file panel shows, together with flg, compared as a whole. flg is 0 in a new sheet, 1
// after mnuload and 2 after mnudel.
struct PanelState {
    bool list, cancel, remove;
    int flg;
    bool operator==(const PanelState&) const = default;
};

// Lets a failed comparison print the state in words.
std::ostream& operator<<(std::ostream& out, const PanelState& s) {
    return out << "{list " << s.list << ", キャンセル " << s.cancel << ", 削除 " << s.remove
               << ", flg " << s.flg << "}";
}

class Sheet : public ResultsTest {
  protected:
    void SetUp() override {
        ResultsTest::SetUp();
        f = &openResults();
    }
    PanelState panel() const {
        return {f->File1.visible(), f->Command1.visible(), f->Command2.visible(), f->flg};
    }
    // Every text box of both windows, the header and haikei included.
    std::vector<forms::TextBox*> textBoxes() {
        std::vector<forms::TextBox*> all;
        for (forms::Window* w : std::initializer_list<forms::Window*>{f, &second()})
            for (forms::Control* c : w->controls())
                if (auto* box = dynamic_cast<forms::TextBox*>(c))
                    all.push_back(box);
        return all;
    }

    Form1* f = nullptr;
};

// The rule holds for every bout on both windows, each mark acting on its own side only.
TEST_F(Sheet, AChampionMarkHighlightsItsOwnSideWhileSet) {
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // Picks the window that holds the bout; the index i is the same on either.
        auto& rows = i < 6 ? f->champ : second().champ;
        auto& rows2 = i < 6 ? f->champ2 : second().champ2;
        auto& winners = i < 6 ? f->winner : second().winner;
        auto& losers = i < 6 ? f->loser : second().loser;
        rows(i).setValue(1);
        EXPECT_EQ(winners(i).backColour(), kHighlight);
        // A side whose mark has not been touched still has the system background. Clearing a mark
        // paints plain white instead, as the checks below expect.
        EXPECT_EQ(losers(i).backColour(), kSystemWindowBackground);
        rows2(i).setValue(1);
        EXPECT_EQ(losers(i).backColour(), kHighlight);
        rows(i).setValue(0);
        EXPECT_EQ(winners(i).backColour(), kWhite);
        EXPECT_EQ(losers(i).backColour(), kHighlight);
        rows2(i).setValue(2);
        EXPECT_EQ(losers(i).backColour(), kWhite) << "a greyed mark is no champion";
    }
    // The mark is already 0 here, so setting 0 runs no change handler and the odd colour survives.
    f->winner(3).setBackColour(0x00123456);
    f->champ(3).setValue(0);
    EXPECT_EQ(f->winner(3).backColour(), 0x00123456u) << "setting the value it has changes nothing";
}

TEST_F(Sheet, NewSheetEmptiesAndWhitensEveryBoxAndClearsEveryMark) {
    f->hiduke.setText("11月24日");
    f->haikei.setText("bg.jpg");
    f->match(0).setText("シングルマッチ\r\n第二部");
    second().comment(11).setText("新王者誕生");
    f->champ(2).setValue(1);
    second().champ2(8).setValue(1);
    second().champ(6).setValue(2);
    // Page options, caption colour and panel are changed too, to show which of them a new sheet
    // leaves alone.
    f->mnuoff.click();
    f->mnushcw.click();
    f->mnufwhite.click();
    f->mnuload.click();
    f->mnudel.click();

    f->mnunew.click();

    for (forms::TextBox* box : textBoxes()) {
        SCOPED_TRACE(box->parentWindow()->name() + " " + box->name() + "(" +
                     std::to_string(box->index()) + ")");
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(box->backColour(), kWhite);
    }
    // Two windows with five text columns of six bouts make 60; five header boxes and haikei bring
    // it to 66. The count guards the loop above against passing over too few boxes.
    EXPECT_EQ(textBoxes().size(), 2u * 5 * 6 + 6);
    for (auto* marks : {&f->champ, &f->champ2, &second().champ, &second().champ2})
        for (forms::CheckBox* mark : marks->all())
            EXPECT_EQ(mark->value(), 0) << mark->name() << "(" << mark->index() << ")";
    // mnuload had shown キャンセル and mnudel had set flg to 2; both stay, while the list and the 削除
    // button are hidden.
    EXPECT_EQ(panel(), (PanelState{false, true, false, 2})) << "キャンセル keeps its state";
    EXPECT_EQ(f->cent, 0);
    EXPECT_EQ(f->shc, -1);
    EXPECT_TRUE(f->mnuoff.checked());
    EXPECT_EQ(f->textColour(), kWhite);
    EXPECT_FALSE(f->haikei.visible());
}

TEST_F(Sheet, FileListCommandsShowAndHideThePanel) {
    struct Case {
        const char* steps;
        std::vector<forms::MenuItem Form1::*> menus;
        bool cancelAfter;
        PanelState expected;
    };
    // mnuload shows the list and キャンセル, hides 削除 and sets flg to 1. mnudel shows the list and 削除,
    // leaves キャンセル alone and sets flg to 2. キャンセル hides the list and itself, not 削除, which is why
    // the fourth case ends with 削除 still visible.
    const Case cases[] = {
        {"読み込み", {&Form1::mnuload}, false, {true, true, false, 1}},
        {"削除", {&Form1::mnudel}, false, {true, false, true, 2}},
        {"読み込み, 削除", {&Form1::mnuload, &Form1::mnudel}, false, {true, true, true, 2}},
        {"読み込み, 削除, キャンセル",
         {&Form1::mnuload, &Form1::mnudel},
         true,
         {false, false, true, 2}},
        {"削除, 読み込み", {&Form1::mnudel, &Form1::mnuload}, false, {true, true, false, 1}},
        {"読み込み, キャンセル", {&Form1::mnuload}, true, {false, false, false, 1}},
        {"削除, 新規作成", {&Form1::mnudel, &Form1::mnunew}, false, {false, false, false, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Leaving and opening again gives a panel with nothing shown and flg 0, so the cases do
        // not affect one another.
        f->mnuback.click();
        f = &openResults();
        ASSERT_EQ(panel(), (PanelState{false, false, false, 0}));
        for (auto menu : c.menus)
            (f->*menu).click();
        if (c.cancelAfter)
            f->Command1.click();
        EXPECT_EQ(panel(), c.expected);
    }
    EXPECT_EQ(f->File1.pattern(), "#*.txt");
}

TEST_F(Sheet, ThePictureNameBoxOpensWithTheFocusAndClosesOnEnterOrASurfaceClick) {
    // Two ways to close the box, run through the same steps; both must keep the typed name.
    const std::vector<std::pair<const char*, std::function<void()>>> closers = {
        {"Enter", [this] { f->haikei.keyPress(forms::kEnterKey); }},
        {"surface click", [this] { f->click(); }},
    };
    for (const auto& [how, close] : closers) {
        SCOPED_TRACE(how);
        f->mnupic.click();
        EXPECT_TRUE(f->haikei.visible());
        EXPECT_TRUE(f->Label2.visible());
        EXPECT_EQ(person.focused, &f->haikei);
        f->haikei.setText("bg.jpg");
        f->haikei.keyPress('a');
        EXPECT_TRUE(f->haikei.visible()) << "other keys are typed";
        close();
        EXPECT_FALSE(f->haikei.visible());
        EXPECT_FALSE(f->Label2.visible());
        EXPECT_EQ(f->haikei.text(), "bg.jpg");
    }
    // Red FF, green FF, blue C0: a pale yellow.
    EXPECT_EQ(f->haikei.backColour(), 0x00C0FFFFu);
}

TEST_F(Sheet, PageOptionPairsMoveTheirCheckMarkAndSetTheirOption) {
    struct Case {
        forms::MenuItem Form1::*entry;
        std::int16_t Form1::*option;
        int value;
        forms::MenuItem Form1::*checked;
        forms::MenuItem Form1::*unchecked;
    };
    // On is -1 and off is 0. The cases run in order on one sheet, and mnuon comes twice in a row
    // to show that a second click keeps the option on and does not toggle it.
    const Case cases[] = {
        {&Form1::mnuoff, &Form1::cent, 0, &Form1::mnuoff, &Form1::mnuon},
        {&Form1::mnuon, &Form1::cent, -1, &Form1::mnuon, &Form1::mnuoff},
        {&Form1::mnuon, &Form1::cent, -1, &Form1::mnuon, &Form1::mnuoff},
        {&Form1::mnuhtmvon, &Form1::vflg, -1, &Form1::mnuhtmvon, &Form1::mnuhtmvoff},
        {&Form1::mnuhtmvoff, &Form1::vflg, 0, &Form1::mnuhtmvoff, &Form1::mnuhtmvon},
        {&Form1::mnushcw, &Form1::shc, -1, &Form1::mnushcw, &Form1::mnushcd},
        {&Form1::mnushcd, &Form1::shc, 0, &Form1::mnushcd, &Form1::mnushcw},
    };
    // The state of a new sheet: centred, with the other two options off.
    EXPECT_EQ(f->cent, -1);
    EXPECT_EQ(f->vflg, 0);
    EXPECT_EQ(f->shc, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE((f->*c.entry).name());
        (f->*c.entry).click();
        EXPECT_EQ(f->*c.option, c.value);
        EXPECT_TRUE((f->*c.checked).checked());
        EXPECT_FALSE((f->*c.unchecked).checked());
    }
}

}  // namespace
