#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <random>
#include <string>
#include <vector>

#include "common/qt/window_picture.h"
#include "tests/vornak/board/board_on_screen.h"

namespace vornak {

namespace {

constexpr int kChampion = bracket::kChampionSlot;

int sideOf(int slot) {
    return slot < 16 ? 0 : 1;
}

// What a slot press does, by mouse or by key.
struct Press {
    int slot;
    Qt::MouseButton button;
};

// What the board shows: every line's colour, every caption, the beeps so far.
struct Shown {
    std::vector<BasicColour> lines;
    std::vector<std::string> captions;
    int beeps;
    bool operator==(const Shown&) const = default;
};

}  // namespace

class BoardKeys : public BoardOnScreenBase {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        open();
    }

    void open() {
        drawn_.clear();
        openBoard({"Aoki", "Baba", "Chiba", "Doi", "Endo", "Fujii"});
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop_->windowWidget(*board_)));
    }
    void reopen() {
        board_.reset();
        desktop_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        open();
    }

    QWidget* widgetOf(const forms::Control& c) const { return desktop_->widgetFor(c); }
    // The slot with the focus, -1 for none.
    int focusedSlot() const {
        for (int i = 0; i <= kChampion; ++i)
            if (QApplication::focusWidget() == widgetOf(board_->Label1(i)))
                return i;
        return -1;
    }
    void key(int k, Qt::KeyboardModifiers m = {}) {
        QWidget* to = QApplication::activePopupWidget();
        if (!to)
            to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        QTest::keyClick(to, static_cast<Qt::Key>(k), m);
    }
    // From the focused slot to another by the arrow keys alone.
    void arrowTo(int target) {
        for (int guard = 0; focusedSlot() != target && guard < 40; ++guard) {
            const int at = focusedSlot();
            ASSERT_GE(at, 0);
            if (at == kChampion)
                key(Qt::Key_Down);
            else if (target == kChampion)
                key(Qt::Key_Up);
            else if (sideOf(at) != sideOf(target))
                key(sideOf(at) == 0 ? Qt::Key_Right : Qt::Key_Left);
            else
                key(at % 16 < target % 16 ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(focusedSlot(), target);
    }
    Shown shown() const {
        Shown s{{}, {}, desktop_->beeps};
        for (int n = 1; n <= bracket::kLines; ++n)
            s.lines.push_back(board_->Line(n).colour());
        for (int i = 0; i <= kChampion; ++i)
            s.captions.push_back(board_->Label1(i).caption());
        return s;
    }
    // The menu bar by keyboard: F10, Right to the command, Enter.
    void menuCommand(int rightPresses) {
        key(Qt::Key_F10);
        for (int i = 0; i < rightPresses; ++i)
            key(Qt::Key_Right);
        key(Qt::Key_Return);
    }
};

// Up and Down stay in a side's column, and a side's top leads to the champion and back to
// slot 0; Left and Right cross between the sides' rows. Any other edge keeps the mark.
TEST_F(BoardKeys, ArrowKeysMoveTheMarkWithinTheBoardsEdges) {
    struct Move {
        int from, key, to;
    };
    const Move moves[] = {
        {5, Qt::Key_Up, 4},
        {5, Qt::Key_Down, 6},
        {7, Qt::Key_Down, 8},
        {8, Qt::Key_Up, 7},
        {0, Qt::Key_Up, kChampion},
        {15, Qt::Key_Down, 15},
        {3, Qt::Key_Right, 19},
        {3, Qt::Key_Left, 3},
        {19, Qt::Key_Left, 3},
        {19, Qt::Key_Right, 19},
        {16, Qt::Key_Up, kChampion},
        {31, Qt::Key_Down, 31},
        {16, Qt::Key_Down, 17},
        {kChampion, Qt::Key_Down, 0},
        {kChampion, Qt::Key_Up, kChampion},
        {kChampion, Qt::Key_Left, kChampion},
        {kChampion, Qt::Key_Right, kChampion},
    };
    ASSERT_EQ(focusedSlot(), 0) << "the board opens with the mark on slot 0";
    const Shown before = shown();
    for (const Move& m : moves) {
        SCOPED_TRACE(std::to_string(m.from) + " key " + std::to_string(m.key));
        widgetOf(board_->Label1(m.from))->setFocus(Qt::OtherFocusReason);
        key(m.key);
        EXPECT_EQ(focusedSlot(), m.to);
    }
    EXPECT_EQ(shown(), before) << "moving the mark changes nothing on the board";
}

// The same seeded competition, once by mouse and once by keyboard alone (arrows to the slot,
// then Enter or Space for the left button, Delete or BackSpace for the right), ends on the same
// board with the same beeps.
TEST_F(BoardKeys, AKeyboardCompetitionEndsWhereTheSameOneByMouseDoes) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> anySlot(0, kChampion);
    std::vector<Press> script;
    for (int i = 0; i < 150; ++i)
        script.push_back({anySlot(random), random() % 4 == 0 ? Qt::RightButton : Qt::LeftButton});
    // Slot 3 goes through to the champion slot at the end.
    for (int i = 0; i < 5; ++i)
        script.push_back({3, Qt::LeftButton});

    for (const Press& p : script)
        QTest::mouseClick(widgetOf(board_->Label1(p.slot)), p.button);
    const Shown byMouse = shown();
    ASSERT_EQ(byMouse.captions[kChampion], "Doi");

    reopen();
    int presses = 0;
    for (const Press& p : script) {
        arrowTo(p.slot);
        const bool other = ++presses % 2 == 0;
        if (p.button == Qt::LeftButton)
            key(other ? Qt::Key_Space : Qt::Key_Return);
        else
            key(other ? Qt::Key_Backspace : Qt::Key_Delete);
    }
    EXPECT_EQ(shown(), byMouse);
}

// Tab and Shift+Tab reach a slot as the arrows do, and a key there acts on that slot.
TEST_F(BoardKeys, TabReachesTheSlotThatTheKeysActOn) {
    for (int i = 0; i < 17; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(focusedSlot(), 17);
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    EXPECT_TRUE(board_->marked(63)) << "slot 17 won its first bout";
    EXPECT_TRUE(board_->marked(94)) << "and its second";
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focusedSlot(), 16);
    const int beeps = desktop_->beeps;
    key(Qt::Key_Delete);
    EXPECT_FALSE(board_->marked(94)) << "slot 16 took back the second bout on its path";
    EXPECT_TRUE(board_->marked(63));
    EXPECT_EQ(desktop_->beeps, beeps + 1);
}

// メンバー変更 from the menu bar, Enter on a slot puts the focus into the box beside it, and Enter
// there renames the slot and gives the focus back to it. Escape in the box hides it as a click on
// the background does: rename mode stays on, and slot keys only place the hidden box.
TEST_F(BoardKeys, RenameByKeyboard) {
    menuCommand(2);
    ASSERT_EQ(board_->mflg, -1);
    EXPECT_TRUE(board_->Text1.visible());
    EXPECT_EQ(focusedSlot(), 0) << "the focus stays where it was";

    arrowTo(5);
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(board_->Text1));
    EXPECT_EQ(board_->Text1.left(), 1815);
    EXPECT_EQ(board_->Text1.top(), slotTop(5));
    QTest::keyClicks(QApplication::focusWidget(), "Ito");
    key(Qt::Key_Return);
    EXPECT_EQ(board_->Label1(5).caption(), "Ito");
    EXPECT_EQ(board_->mflg, 0);
    EXPECT_FALSE(board_->Text1.visible());
    EXPECT_EQ(focusedSlot(), 5);

    menuCommand(2);
    arrowTo(20);
    key(Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), widgetOf(board_->Text1));
    key(Qt::Key_Escape);
    EXPECT_FALSE(board_->Text1.visible());
    EXPECT_EQ(board_->mflg, -1);
    EXPECT_EQ(focusedSlot(), 20);
    const Shown before = shown();
    arrowTo(2);
    key(Qt::Key_Return);
    key(Qt::Key_Delete);
    EXPECT_EQ(shown(), before) << "neither advanced, withdrew nor beeped";
    EXPECT_FALSE(board_->Text1.visible());
    EXPECT_EQ(focusedSlot(), 2);
    EXPECT_EQ(board_->nm, 2);

    menuCommand(2);
    EXPECT_TRUE(board_->Text1.visible());
    key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "Ueda");
    key(Qt::Key_Return);
    EXPECT_EQ(board_->Label1(2).caption(), "Ueda");
    EXPECT_EQ(board_->mflg, 0);
    EXPECT_EQ(focusedSlot(), 2);
}

// The focused slot shows a mark on screen, of another look in rename mode; the picture that is
// saved and printed shows neither.
TEST_F(BoardKeys, TheFocusMarkShowsOnScreenAndNeverInThePicture) {
    QWidget* slot0 = widgetOf(board_->Label1(0));
    auto look = [slot0] { return slot0->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage marked = look();
    const QImage picture = qtforms::windowPicture(*board_);

    key(Qt::Key_Down);
    const QImage unmarked = look();
    widgetOf(board_->Label1(0))->setFocus(Qt::OtherFocusReason);
    board_->setFocusMark(forms::Window::FocusMark::Mode);
    const QImage modeMarked = look();

    EXPECT_NE(marked, unmarked);
    EXPECT_NE(modeMarked, unmarked);
    EXPECT_NE(modeMarked, marked);
    EXPECT_EQ(qtforms::windowPicture(*board_), picture);
}

}  // namespace vornak
