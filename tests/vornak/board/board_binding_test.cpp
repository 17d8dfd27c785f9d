/*
 * Drives the board through real Qt widgets and reads the outcome back from painted pixels, widget
 * state and the board's own marks. Most tests send mouse events straight to a slot's widget; the
 * double-click test goes through the window so that Qt itself decides what is a double-click. The
 * rest cover clicks on lines, the self-sizing title and when the file list is read again.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <fstream>
#include <memory>

#include "common/qt/qt_desktop.h"
#include "tests/support/list_rows.h"
#include "tests/vornak/board/board_on_screen.h"
#include "vornak/board/form2.h"

namespace vornak {

namespace {

const QColor kPaintedRed(255, 0, 0);
const QColor kPaintedBlack(0, 0, 0);

}  // namespace

class BoardOnScreen : public BoardOnScreenBase {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        openBoard({"Aoki", "Baba", "Chiba", "Doi"});
    }

    // The colour painted at the middle of a line, read back from the client area.
    QColor paintedAt(int line) const {
        // Each call grabs a fresh picture, which renders the widget there and then, so a test can
        // look right after a click without waiting for a repaint.
        const QImage image = desktop_->clientArea(*board_)->grab().toImage();
        const bracket::Segment s = bracket::lineSegment(line);
        // Taken at call time, as twips turn into pixels by the window's current scale.
        const qtforms::Twips t = desktop_->twipsOf(*board_);
        return image.pixelColor(t.x((s.x1 + s.x2) / 2), t.y((s.y1 + s.y2) / 2));
    }

    QWidget* slotWidget(int slot) const { return desktop_->widgetFor(board_->Label1(slot)); }

    // Through the window, as the window system delivers it; a double-click when the clicks
    // come within the double-click interval.
    void clickThroughTheWindow(int slot, Qt::MouseButton button, bool twice) {
        // The point goes from the slot to global to window coordinates, since the window handle
        // belongs to the top-level widget and knows nothing of the slot's own origin.
        QWidget* w = slotWidget(slot);
        QWindow* window = w->window()->windowHandle();
        const QPoint at = window->mapFromGlobal(w->mapToGlobal(w->rect().center()));
        if (twice)
            QTest::mouseDClick(window, button, {}, at);
        else
            QTest::mouseClick(window, button, {}, at);
    }
};

TEST_F(BoardOnScreen, LeftPressPaintsTheWinnersLinesRedAndRightPressTakesThemBack) {
    ASSERT_NE(slotWidget(0), nullptr);
    EXPECT_NE(paintedAt(1), kPaintedRed);
    EXPECT_EQ(paintedAt(3), kPaintedBlack);

    // The board acts on the press, before any release.
    QTest::mousePress(slotWidget(0), Qt::LeftButton);
    EXPECT_EQ(paintedAt(1), kPaintedRed);
    EXPECT_EQ(paintedAt(3), kPaintedRed);
    EXPECT_EQ(paintedAt(2), kPaintedBlack);
    EXPECT_EQ(paintedAt(4), kPaintedBlack);
    QTest::mouseRelease(slotWidget(0), Qt::LeftButton);

    // The first click takes round 1 over from slot 0, turning 1 black and 2 red; the second wins
    // round 2, marking 33 and 35.
    QTest::mouseClick(slotWidget(1), Qt::LeftButton);
    QTest::mouseClick(slotWidget(1), Qt::LeftButton);
    EXPECT_EQ(paintedAt(2), kPaintedRed);
    EXPECT_EQ(paintedAt(4), kPaintedRed);
    EXPECT_EQ(paintedAt(1), kPaintedBlack);
    EXPECT_EQ(paintedAt(33), kPaintedRed);
    EXPECT_EQ(paintedAt(35), kPaintedRed);

    // Slots 0 and 1 share the round 2 place, so slot 0 can withdraw the win slot 1 made there.
    // Round 1 stays because its marked side, 2, is slot 1's and not slot 0's.
    QTest::mousePress(slotWidget(0), Qt::RightButton);
    EXPECT_EQ(paintedAt(33), kPaintedBlack);
    EXPECT_EQ(paintedAt(35), kPaintedBlack);
    EXPECT_EQ(paintedAt(34), kPaintedBlack);
    EXPECT_EQ(paintedAt(2), kPaintedRed) << "round 1 stays";
    QTest::mouseRelease(slotWidget(0), Qt::RightButton);
    EXPECT_FALSE(board_->marked(33));
    EXPECT_TRUE(board_->marked(2));
}

TEST_F(BoardOnScreen, ClicksRunThroughToTheChampionSlot) {
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(slotWidget(3), Qt::LeftButton);
    for (int line : {8, 5, 34, 36, 49, 51, 57, 59, 61, 123})
        EXPECT_EQ(paintedAt(line), kPaintedRed) << line;
    EXPECT_EQ(board_->Label1(32).caption(), "Doi");
    QTest::mouseClick(slotWidget(3), Qt::MiddleButton);
    QTest::mouseClick(slotWidget(12), Qt::RightButton);
    EXPECT_EQ(paintedAt(61), kPaintedBlack);
    EXPECT_EQ(paintedAt(123), kPaintedBlack);
    EXPECT_EQ(paintedAt(57), kPaintedRed);
    EXPECT_EQ(board_->Label1(32).caption(), "");
}

// The two buttons differ on purpose in what they expect: a left double-click counts as one press,
// a right one as two, withdrawing round 2 and then round 1 with a beep each.
TEST_F(BoardOnScreen, ADoubleClickAdvancesOneMatchAndRightClicksEachWithdrawOne) {
    clickThroughTheWindow(0, Qt::LeftButton, true);
    EXPECT_TRUE(board_->marked(1));
    EXPECT_FALSE(board_->marked(33)) << "the second press of a double-click is no MouseDown";

    clickThroughTheWindow(1, Qt::LeftButton, false);
    clickThroughTheWindow(1, Qt::LeftButton, false);
    EXPECT_TRUE(board_->marked(2));
    EXPECT_TRUE(board_->marked(33)) << "clicks apart advance a match each";

    // Starts the count afresh so that the 2 below covers just the right double-click.
    desktop_->beeps = 0;
    clickThroughTheWindow(1, Qt::RightButton, true);
    EXPECT_FALSE(board_->marked(33));
    EXPECT_FALSE(board_->marked(2));
    EXPECT_EQ(desktop_->beeps, 2);
}

TEST_F(BoardOnScreen, APressOnALineIsABackgroundClick) {
    // Rename mode shows the text box, giving the background click something visible to hide.
    board_->mnumember.click();
    ASSERT_TRUE(board_->Text1.visible());
    QWidget* client = desktop_->clientArea(*board_);
    const qtforms::Twips t = desktop_->twipsOf(*board_);
    const bracket::Segment s = bracket::lineSegment(1);
    // Aimed at the client area right on Line1, which has to let the click pass as one on the
    // background: the box hides and the line stays unmarked.
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(t.x((s.x1 + s.x2) / 2), t.y(s.y1)));
    EXPECT_FALSE(board_->Text1.visible());
    EXPECT_FALSE(board_->marked(1));
    EXPECT_NE(paintedAt(1), kPaintedRed);
}

TEST_F(BoardOnScreen, TitleSizesItselfAndTheWindowTakesItsCaption) {
    EXPECT_EQ(desktop_->windowWidget(*board_)->windowTitle(), "Spring Cup");
    EXPECT_EQ(board_->title.left(), 5910);
    EXPECT_EQ(board_->title.top(), 120);
    // Text widths depend on the font, so they are compared by order and not by value. The left
    // edge is fixed, so the title grows to the right.
    EXPECT_GT(board_->title.width(), 195);
    const int shortWidth = board_->title.width();
    board_->title.setCaption("Spring Cup and Autumn Cup");
    EXPECT_GT(board_->title.width(), shortWidth);
    EXPECT_EQ(board_->title.left(), 5910);
    EXPECT_EQ(desktop_->windowWidget(*board_)->windowTitle(), "Spring Cup and Autumn Cup");
}

// The list widget is filled only when it shows, yet from the names of the last read.
class BoardFileListOnScreen : public BoardOnScreenBase {
  protected:
    QStringList rows() const {
        // The cast is unchecked and relies on File1 being shown by an item view.
        return shownTexts(static_cast<QAbstractItemView*>(desktop_->widgetFor(board_->File1)));
    }
};

TEST_F(BoardFileListOnScreen, ShowsTheFilesAsLastReadAndReadsAgainForLoading) {
    std::ofstream("%Spring.txt") << "x";
    openBoard({"Aoki"});
    // Written after the board has opened, so the delete list, which uses the names read earlier,
    // must not show it, while the load list must. It then comes first, as the rows are in name
    // order.
    std::ofstream("%Autumn.txt") << "x";

    board_->ShowDeleteList();
    EXPECT_EQ(rows(), QStringList{"%Spring.txt"});
    // Puts the list away between the two, so that the load list has to show it anew.
    board_->HideBoardPanels();
    board_->ShowLoadList();
    EXPECT_EQ(rows(), (QStringList{"%Autumn.txt", "%Spring.txt"}));
}

}  // namespace vornak
