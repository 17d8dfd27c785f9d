/*
 * Gives the board a fixed colour, a random colour or a tiled picture as its background.
 */
#include "common/colour.h"
#include "common/random.h"
#include "vornak/board/bracket_tree.h"
#include "vornak/board/form2.h"

namespace vornak {

void Form2::SetBackground(BasicColour colour) {
    setBackColour(colour);
}

void Form2::RandomBackground() {
    setBackColour(randomColour(programRandom()));
}

void Form2::PaintWallpaper(WallpaperCall call) {
    if (call == WallpaperCall::Menu)
        setBackColour(kWhite);

    const int tileWidth = Image1.width();
    const int tileHeight = Image1.height();
    // The added column and row cover the remainder: width 1000 with tiles of 300 gives 3 + 1 = 4
    // columns. Image1 must have a size, or this divides by zero.
    const int columns = width() / tileWidth + 1;
    const int rows = height() / tileHeight + 1;
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            paintPicture(Image1, i * tileWidth, j * tileHeight);

    for (int i = 0; i <= bracket::kChampionSlot; ++i)
        Label1(i).setBackColour(kWhite);
    title.setBackColour(kWhite);

    // Switching the timer off keeps its next tick from painting the wallpaper again.
    if (call == WallpaperCall::Timer)
        Timer1.setEnabled(false);
}

void Form2::CloseBoard() {
    close();
}

}  // namespace vornak
