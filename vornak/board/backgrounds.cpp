#include "vornak/board/form2.h"

void Form2::SetBackground(BasicColour) {}
void Form2::RandomBackground() {}
void Form2::PaintWallpaper(WallpaperCall) {}
void Form2::CloseBoard() { close(); }
