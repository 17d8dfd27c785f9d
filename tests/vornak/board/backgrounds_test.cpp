/*
 * Checks the background commands on a scripted desktop, where the painted pictures can be read
 * back as a list from surface(). The menu wallpaper and the plain colours replace what was painted
 * before, while the timer's first tick adds to it. Tests share a board with no entrants and a
 * fixed measured size, from which the tile counts follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/colour.h"
#include "common/random.h"
#include "tests/vornak/board/board_fixture.h"

namespace vornak {

namespace {

using Tile = std::pair<int, int>;

// Keeps the painting order, so comparing the result checks the order of the tiles as well as their
// places.
std::vector<Tile> tiles(const Form2& board) {
    std::vector<Tile> at;
    for (const auto& p : board.surface()) {
        EXPECT_EQ(p.picture, &board.Image1);
        at.emplace_back(p.x, p.y);
    }
    return at;
}

void expectLabelsWhite(Form2& board) {
    for (int i = 0; i <= 32; ++i)
        EXPECT_EQ(board.Label1(i).backColour(), kWhite) << i;
    EXPECT_EQ(board.title.backColour(), kWhite);
}

}  // namespace

class Backgrounds : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        board = &open({}, "Spring Cup");
        // No real window supplies a size here, so it is set: 15360 x 11520 twips, or 1024 x 768
        // pixels at 15 twips each.
        board->setMeasuredSize(15360, 11520);
    }

    // Points into the board owned by the base fixture; never delete it.
    Form2* board = nullptr;
};

TEST_F(Backgrounds, TilesCoverTheOuterSizeColumnByColumn) {
    struct Case {
        int width, height, columns, rows;
    };
    // Counts are the whole quotient plus one: 15360 / 1890 gives 8, so 9 columns, and 11520 / 1215
    // gives 9, so 10 rows.
    const Case cases[] = {
        {15360, 11520, 9, 10},  // 17010 x 12150 twips of tiles
        {1000, 11520, 1, 10},   // narrower than a tile: still one column
        {1890, 1215, 2, 2},     // an exact fit still adds a column and a row
        {1889, 1214, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        board->setMeasuredSize(c.width, c.height);
        // The same board is painted for each case, so the exact comparison below also shows that
        // the menu call drops the previous case's tiles.
        board->PaintWallpaper(Form2::WallpaperCall::Menu);
        std::vector<Tile> expected;
        for (int i = 0; i < c.columns; ++i)
            for (int j = 0; j < c.rows; ++j)
                expected.emplace_back(i * 1890, j * 1215);
        EXPECT_EQ(tiles(*board), expected);
    }
}

TEST_F(Backgrounds, WallpaperMenuStartsFromWhiteAndKeepsTheTimer) {
    board->mnuorange.click();
    board->mnuwall.click();
    board->mnuwall.click();
    EXPECT_EQ(board->backColour(), kWhite);
    // 9 columns by 10 rows, once: the second click replaced the first one's tiles.
    EXPECT_EQ(board->surface().size(), 90u);
    EXPECT_TRUE(board->Timer1.enabled());
    expectLabelsWhite(*board);
}

TEST_F(Backgrounds, FirstTimerTickPaintsOverWhatIsThereAndStopsTheTimer) {
    ASSERT_TRUE(board->Timer1.enabled());
    EXPECT_EQ(board->Label1(0).backColour(), kSystemWindowBackground);
    board->paintPicture(board->Image1, 7, 7);

    board->Timer1.tick();
    board->Timer1.tick();

    EXPECT_EQ(board->backColour(), kWhite);
    // The picture placed by hand plus 90 tiles. The first tick erased nothing and the second added
    // nothing.
    EXPECT_EQ(board->surface().size(), 91u);
    EXPECT_FALSE(board->Timer1.enabled());
    expectLabelsWhite(*board);
}

TEST_F(Backgrounds, PlainColoursEraseTheWallpaperAndLeaveTheSlotsWhite) {
    struct Case {
        forms::MenuItem Form2::*item;
        BasicColour colour;
    };
    // Colours hold blue, green, red from high byte to low, so 0x00C0FFFF is red 255, green 255,
    // blue 192. The white item's red is 254, one short of full white.
    const Case cases[] = {
        {&Form2::mnuwhite, 0x00FFFFFE},
        {&Form2::mnucream, 0x00C0FFFF},
        {&Form2::mnuorange, 0x00AACCFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((board->*c.item).caption());
        // Painted anew for each colour, so that there is something to erase.
        board->mnuwall.click();
        ASSERT_FALSE(board->surface().empty());
        (board->*c.item).click();
        EXPECT_EQ(board->backColour(), c.colour);
        EXPECT_TRUE(board->surface().empty());
        expectLabelsWhite(*board);
    }
}

TEST_F(Backgrounds, RandomColourGoesOnFromTheProgramGenerator) {
    programRandom().seed(2024);
    // A second generator with the same seed predicts the colours. The match holds as long as the
    // wallpaper command draws no random number and each click draws just what one randomColour
    // call does.
    RandomSource same(2024);
    board->mnuwall.click();

    board->mnurnd.click();
    EXPECT_EQ(board->backColour(), randomColour(same));
    EXPECT_TRUE(board->surface().empty());
    board->mnurnd.click();
    EXPECT_EQ(board->backColour(), randomColour(same));
}

TEST_F(Backgrounds, ReturnClosesTheBoardWithoutAQuestion) {
    // Even a board with a changed line closes without a message box.
    board->Line(1).setColour(kRed);
    board->mnureturn.click();
    EXPECT_FALSE(board->isOpen());
    EXPECT_TRUE(person.boxes.empty());
    EXPECT_TRUE(listing().empty());
}

}  // namespace vornak
