/*
 * Turns the board into one record and restores a board from it. The record holds the items of a
 * bracket file, then the background, then the rename box, and the writing, checking and restoring
 * code all depend on that order. The two field tables tie each saved member to its loaded
 * counterpart, so that one table drives both directions.
 */
#include "vornak/recovery/board_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/record_fields.h"
#include "common/recovery/record_shape.h"
#include "vornak/board/bracket_file_format.h"
#include "vornak/board/form2.h"

namespace vornak {

namespace {

constexpr std::int16_t kWallpaper = -1;
constexpr std::int16_t kShown = -1;

// An enabled timer counts as well, since its tick will still call for the wallpaper while the
// surface is empty.
bool showsWallpaper(Form2& board) {
    return !board.surface().empty() || board.Timer1.enabled();
}

// What the copy keeps after the file's items: the background, then the rename box.
struct Background {
    std::int32_t back = 0;
    std::int16_t wallpaper = 0;
};
// Optional members keep an item that was not read apart from a stored 0.
struct LoadedBackground {
    std::optional<std::int32_t> back;
    std::optional<std::int16_t> wallpaper;
};
struct Rename {
    std::int16_t mode = 0, slot = 0, shown = 0;
    std::int32_t left = 0, top = 0;
    std::string typed;
};
struct LoadedRename {
    std::optional<std::int16_t> mode, slot, shown;
    std::optional<std::int32_t> left, top;
    std::optional<std::string> typed;
};

using record_fields::field;
using record_fields::Kept;

constexpr std::array kBackground{
    field<Kept<std::int32_t>, &Background::back, &LoadedBackground::back>(),
    field<Kept<std::int16_t>, &Background::wallpaper, &LoadedBackground::wallpaper>(),
};
// A copy kept before the box was ends after the background.
constexpr std::array kRename{
    field<Kept<std::int16_t>, &Rename::mode, &LoadedRename::mode>(),
    field<Kept<std::int16_t>, &Rename::slot, &LoadedRename::slot>(),
    field<Kept<std::int16_t>, &Rename::shown, &LoadedRename::shown>(),
    field<Kept<std::int32_t>, &Rename::left, &LoadedRename::left>(),
    field<Kept<std::int32_t>, &Rename::top, &LoadedRename::top>(),
    field<Kept<std::string>, &Rename::typed, &LoadedRename::typed>(),
};

Rename renameOf(Form2& board) {
    // Out of rename mode the box keeps nothing worth keeping.
    if (board.mflg != -1)
        return {};
    return {board.mflg,
            board.nm,
            board.Text1.visible() ? kShown : std::int16_t{0},
            static_cast<std::int32_t>(board.Text1.left()),
            static_cast<std::int32_t>(board.Text1.top()),
            board.Text1.text()};
}

}  // namespace

Record boardState(Form2& board) {
    Record record = bracketRecord(board.contents());
    // The back colour is written under a wallpaper too, which keeps the field order fixed;
    // restoreBackground() then ignores it.
    record_fields::write(kBackground,
                         {static_cast<std::int32_t>(board.backColour()),
                          showsWallpaper(board) ? kWallpaper : std::int16_t{0}},
                         record);
    record_fields::write(kRename, renameOf(board), record);
    return record;
}

bool isBoardState(RecordReader& reader) {
    // The number of leading text items is taken from a record of empty contents, so it follows the
    // bracket format without a count kept here.
    static const std::string shape = std::string(bracketRecord(BracketContents{}).size(), 't') +
                                     record_fields::shape(kBackground);
    static const std::string rename = record_fields::shape(kRename);
    return recovery::readsAs(reader, shape, rename);
}

std::string boardStateName(RecordReader& reader) {
    const BracketContents contents = readBracket(reader);
    return "トーナメント表「" + contents.title.value_or("") + "」";
}

namespace {

void restoreBackground(Form2& board, const LoadedBackground& loaded) {
    // With a wallpaper the timer is left alone, so a pending tick can still paint it.
    if (!loaded.back || !loaded.wallpaper || *loaded.wallpaper == kWallpaper)
        return;
    // A later tick would call PaintWallpaper() over the colour restored here.
    board.Timer1.setEnabled(false);
    board.setBackColour(static_cast<BasicColour>(*loaded.back));
    // as the first tick left them
    for (int i = 0; i <= bracket::kChampionSlot; ++i)
        board.Label1(i).setBackColour(kWhite);
    board.title.setBackColour(kWhite);
}

// Rename mode, and the box by the slot it renames with what was typed in it.
void restoreRename(Form2& board, const LoadedRename& loaded) {
    // One missing item drops the whole rename state. Slots 0 to 32 pass, which keeps Label1()
    // within its array.
    if (!loaded.mode || !loaded.slot || !loaded.shown || !loaded.left || !loaded.top ||
        !loaded.typed || *loaded.mode != -1 || *loaded.slot < 0 ||
        *loaded.slot > bracket::kChampionSlot)
        return;
    // The order matters: PlaceRenameBox() moves the focus only to a visible box, so StartRename()
    // shows it first. The saved position then replaces the one computed from the slot, and hiding
    // comes last because StartRename() always shows the box.
    board.StartRename();
    board.PlaceRenameBox(*loaded.slot);
    board.Text1.setLeft(*loaded.left);
    board.Text1.setTop(*loaded.top);
    board.Text1.setText(*loaded.typed);
    if (*loaded.shown != kShown)
        board.Text1.hide();
}

}  // namespace

// Needs a board that has already opened, since OpenBoard() resets the title and rename mode. The
// three reads share one reader and must follow the order in which boardState() wrote.
void restoreBoardState(Form2& board, RecordReader& reader) {
    board.showContents(readBracket(reader));
    LoadedBackground background;
    record_fields::read(kBackground, reader, background);
    restoreBackground(board, background);
    LoadedRename rename;
    record_fields::read(kRename, reader, rename);
    restoreRename(board, rename);
}

}  // namespace vornak
