/*
 * Drives the bracket board's slots through Qt's accessibility interface and holds the result
 * against the mouse. SlotActions opens a board with six names, plays a script of presses by either
 * route and records the visible state after each press, so that two runs can be compared step by
 * step. SlotEvents adds an event log and counts the name and description changes that the slots
 * raise during one step. Steps within a test share one board, so later expectations rest on
 * earlier presses.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <QWidget>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/accessible_events.h"
#include "tests/support/accessible_names.h"
#include "tests/vornak/board/board_on_screen.h"
#include "vornak/board/bracket_tree.h"

namespace vornak {

namespace {

QAccessibleActionInterface* actionsOf(QWidget* widget) {
    // Null when the widget has no accessible interface or that interface offers no actions, so
    // callers check before use.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->actionInterface() : nullptr;
}

// What a slot's press changed, as far as anyone can see: lines, captions, the rename box,
// the beeps.
struct BoardState {
    std::vector<BasicColour> lines;
    std::vector<std::string> captions;
    int boxLeft, boxTop;
    bool boxShown;
    int beeps;
    bool operator==(const BoardState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BoardState& s) {
    out << "box " << s.boxLeft << "," << s.boxTop << (s.boxShown ? " shown" : " hidden")
        << ", beeps " << s.beeps << ", red";
    // Line n + 1 is stored at index n, so red at index 0 prints as 1, the number that Line()
    // takes.
    for (std::size_t n = 0; n < s.lines.size(); ++n)
        if (s.lines[n] == kRed)
            out << " " << n + 1;
    // The last caption is the champion's because state() collects the slots in order up to
    // kChampionSlot.
    out << ", champion " << s.captions.back();
    return out;
}

}  // namespace

class SlotActions : public BoardOnScreenBase {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        reopen();
    }

    void reopen() {
        // Board and desktop are both replaced, so a second run starts from the same names and a
        // new beep count. BoardState compares beeps, so a count carried over would make equal runs
        // differ.
        board_.reset();
        desktop_.reset();
        drawn_.clear();
        openBoard({"Aoki", "Baba", "Chiba", "Doi", "Endo", "Fujii"});
    }

    QWidget* slotWidget(int slot) const { return desktop_->widgetFor(board_->Label1(slot)); }

    BoardState state() const {
        BoardState s{{},
                     {},
                     board_->Text1.left(),
                     board_->Text1.top(),
                     board_->Text1.visible(),
                     desktop_->beeps};
        // Lines are numbered from 1 and slots from 0: line n lands at lines[n - 1], slot i at
        // captions[i].
        for (int n = 1; n <= bracket::kLines; ++n)
            s.lines.push_back(board_->Line(n).colour());
        for (int i = 0; i <= bracket::kChampionSlot; ++i)
            s.captions.push_back(board_->Label1(i).caption());
        return s;
    }

    // The state after each press of the script, pressed by `press`. A press on slot -1 is
    // メンバー変更.
    template <class Press>
    std::vector<BoardState> play(const std::vector<std::pair<int, Qt::MouseButton>>& script,
                                 Press press) {
        // states[k] is the board after press k + 1. Slot -1 is clicked on the form's own control
        // whichever route is played, so the runs differ in the slot presses alone.
        std::vector<BoardState> states;
        for (const auto& [slot, button] : script) {
            if (slot < 0)
                board_->mnumember.click();
            else
                press(slotWidget(slot), button);
            states.push_back(state());
        }
        return states;
    }
};

// A slot is a button, so that a screen reader speaks how far its entrant has come (its
// description) with its name; it speaks no label's description.
TEST_F(SlotActions, EverySlotIsAButtonOfferingTheLeftThenTheRightPressAndOtherLabelsNone) {
    for (int slot : {0, 15, 16, 31, bracket::kChampionSlot}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(slotWidget(slot))->role(),
                  QAccessible::Button)
            << slot;
        QAccessibleActionInterface* actions = actionsOf(slotWidget(slot));
        ASSERT_NE(actions, nullptr) << slot;
        const QStringList names = actions->actionNames();
        // Two is the least, not the exact number: the test fixes the first two places, and further
        // actions may follow them.
        ASSERT_GE(names.size(), 2) << slot;
        EXPECT_EQ(names[0], QAccessibleActionInterface::pressAction()) << slot;
        EXPECT_NE(names[1], names[0]) << slot;
        for (const QString& name : names)
            EXPECT_FALSE(actions->localizedActionName(name).isEmpty()) << slot;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(desktop_->widgetFor(board_->title))->role(),
              QAccessible::StaticText);
    // No action interface and an empty list of actions both count as taking no presses.
    QAccessibleActionInterface* title = actionsOf(desktop_->widgetFor(board_->title));
    EXPECT_TRUE(!title || title->actionNames().isEmpty()) << "the title takes no presses";
}

// The same script by mouse and by the actions leaves the board the same after every press,
// withdrawals, beeps and the rename box included.
TEST_F(SlotActions, TheActionsDoWhatTheMouseButtonsDo) {
    // The script mixes repeated left presses, right presses, both buttons on the champion slot,
    // and a press on slot 20, beyond the six names, straight after the member change command.
    const std::vector<std::pair<int, Qt::MouseButton>> script{
        {0, Qt::LeftButton},  {0, Qt::LeftButton}, {1, Qt::LeftButton},  {0, Qt::RightButton},
        {3, Qt::LeftButton},  {3, Qt::LeftButton}, {3, Qt::LeftButton},  {3, Qt::LeftButton},
        {3, Qt::LeftButton},  {3, Qt::LeftButton}, {9, Qt::RightButton}, {32, Qt::RightButton},
        {32, Qt::LeftButton}, {-1, Qt::NoButton},  {20, Qt::LeftButton}, {5, Qt::RightButton},
        {32, Qt::LeftButton},
    };
    const std::vector<BoardState> byMouse =
        play(script, [](QWidget* w, Qt::MouseButton b) { QTest::mouseClick(w, b); });
    // Index 9 is the tenth press, the sixth in a row on slot 3, whose entrant Doi is the fourth
    // name. Without this check both runs could agree and never have had a champion to compare.
    ASSERT_EQ(byMouse[9].captions[32], "Doi") << "the script reaches the champion slot";

    reopen();
    const std::vector<BoardState> byAction = play(script, [](QWidget* w, Qt::MouseButton b) {
        QAccessibleActionInterface* actions = actionsOf(w);
        // A failed ASSERT leaves this lambda alone; play() goes on and still records a state for
        // that press.
        ASSERT_NE(actions, nullptr);
        const QStringList names = actions->actionNames();
        ASSERT_GE(names.size(), 2);
        // Index 0 is the left press and 1 the right, the order that the test above checks.
        actions->doAction(names[b == Qt::LeftButton ? 0 : 1]);
    });
    ASSERT_EQ(byAction.size(), byMouse.size());
    for (std::size_t k = 0; k < script.size(); ++k)
        EXPECT_EQ(byAction[k], byMouse[k]) << "after press " << k + 1;
}

// A screen reader learns of each change of a slot's name or description, and of no other.
namespace {

struct Told {
    int names = 0, descriptions = 0;
    bool operator==(const Told&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Told& t) {
    return out << t.names << " names, " << t.descriptions << " descriptions";
}

}  // namespace

class SlotEvents : public SlotActions {
  protected:
    // The events each slot raised while `change` ran; every slot not in `want` raises none.
    template <class Change>
    void expectEvents(const char* what, Change change, const std::map<int, Told>& want) {
        // The log is created just before the change, so what earlier steps raised stays out of the
        // counts.
        AccessibleEventLog log;
        change();
        for (int slot = 0; slot <= bracket::kChampionSlot; ++slot) {
            const Told got{log.count(slotWidget(slot), QAccessible::NameChanged),
                           log.count(slotWidget(slot), QAccessible::DescriptionChanged)};
            const auto it = want.find(slot);
            EXPECT_EQ(got, it == want.end() ? Told{} : it->second) << what << ", slot " << slot;
        }
    }

    void click(int slot, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(slotWidget(slot), button);
    }
};

TEST_F(SlotEvents, EachChangeOfANameOrDescriptionIsTold) {
    // Each step goes on from the board the last one left, so the order matters. Slot 0's first win
    // is told on both slots of the pair, the next three on slot 0 alone, and the fifth also gives
    // the champion slot its name. Slot 0 thus raises 1 + 3 + 1 = 5 description events over five
    // presses.
    expectEvents("a win", [&] { click(0); }, {{0, {0, 1}}, {1, {0, 1}}});
    expectEvents("a press that changes nothing", [&] { click(2, Qt::RightButton); }, {});
    expectEvents("three more wins",
                 [&] {
                     for (int k = 0; k < 3; ++k)
                         click(0);
                 },
                 {{0, {0, 3}}});
    expectEvents("the final", [&] { click(0); }, {{0, {0, 1}}, {32, {1, 0}}});
    expectEvents("a rename",
                 [&] {
                     // The press on slot 4 follows the member change command, so it leads to a
                     // rename and not a win: no description event is expected. One name event
                     // covers the whole exchange, and slot 32 raises none because slot 4 is not
                     // the champion.
                     board_->mnumember.click();
                     click(4);
                     board_->Text1.setText("新人");
                     board_->Text1.keyPress(forms::kEnterKey);
                 },
                 {{4, {1, 0}}});
    // The press lands on slot 1, beaten in the first step, yet slot 1 itself is expected to raise
    // nothing; the change shows in slot 0's description and the champion slot's name.
    expectEvents("a withdrawal", [&] { click(1, Qt::RightButton); }, {{0, {0, 1}}, {32, {1, 0}}});
}

TEST_F(SlotEvents, ATitleChangeRenamesTheWindow) {
    AccessibleEventLog log;
    // The caption is set on the title label, but the event is expected on the window. The count is
    // exact, so a repeated announcement fails as well as a missing one.
    board_->title.setCaption("秋の大会");
    EXPECT_EQ(log.count(desktop_->windowWidget(*board_), QAccessible::NameChanged), 1);
    EXPECT_EQ(accessibleText(desktop_->windowWidget(*board_)), "秋の大会");
}

}  // namespace vornak
