#include "vornak/recovery/board_state.h"

#include <cstdint>
#include <optional>

#include "common/recovery/record_shape.h"
#include "vornak/board/bracket_file_format.h"
#include "vornak/board/form2.h"

namespace vornak {

namespace {

constexpr std::int16_t kWallpaper = -1;
constexpr std::int16_t kShown = -1;

bool showsWallpaper(Form2& board) {
    return !board.surface().empty() || board.Timer1.enabled();
}

}  // namespace

Record boardState(Form2& board) {
    Record record = bracketRecord(board.contents());
    record.emplace_back(static_cast<std::int32_t>(board.backColour()));
    record.emplace_back(showsWallpaper(board) ? kWallpaper : std::int16_t{0});
    // Out of rename mode the box keeps nothing worth keeping.
    const bool renaming = board.mflg == -1;
    record.emplace_back(renaming ? board.mflg : std::int16_t{0});
    record.emplace_back(renaming ? board.nm : std::int16_t{0});
    record.emplace_back(renaming && board.Text1.visible() ? kShown : std::int16_t{0});
    record.emplace_back(static_cast<std::int32_t>(renaming ? board.Text1.left() : 0));
    record.emplace_back(static_cast<std::int32_t>(renaming ? board.Text1.top() : 0));
    record.emplace_back(renaming ? board.Text1.text() : std::string());
    return record;
}

bool isBoardState(RecordReader& reader) {
    static const std::size_t bracketItems = bracketRecord(BracketContents{}).size();
    return recovery::readsAs(reader, std::string(bracketItems, 't') + "ls", "sssllt");
}

std::string boardStateName(RecordReader& reader) {
    const BracketContents contents = readBracket(reader);
    return "トーナメント表「" + contents.title.value_or("") + "」";
}

namespace {

void restoreBackground(Form2& board, std::optional<std::int32_t> back,
                       std::optional<std::int16_t> wallpaper) {
    if (!back || !wallpaper || *wallpaper == kWallpaper)
        return;
    board.Timer1.setEnabled(false);
    board.setBackColour(static_cast<BasicColour>(*back));
    // as the first tick left them
    for (int i = 0; i <= bracket::kChampionSlot; ++i)
        board.Label1(i).setBackColour(kWhite);
    board.title.setBackColour(kWhite);
}

// Rename mode, and the box by the slot it renames with what was typed in it.
void restoreRename(Form2& board, RecordReader& reader) {
    const auto mode = reader.readInt16(), slot = reader.readInt16(), shown = reader.readInt16();
    const auto left = reader.readInt32(), top = reader.readInt32();
    const auto typed = reader.readText();
    if (!mode || !slot || !shown || !left || !top || !typed || *mode != -1 || *slot < 0 ||
        *slot > bracket::kChampionSlot)
        return;
    board.StartRename();
    board.PlaceRenameBox(*slot);
    board.Text1.setLeft(*left);
    board.Text1.setTop(*top);
    board.Text1.setText(*typed);
    if (*shown != kShown)
        board.Text1.hide();
}

}  // namespace

void restoreBoardState(Form2& board, RecordReader& reader) {
    board.showContents(readBracket(reader));
    const auto back = reader.readInt32();
    const auto wallpaper = reader.readInt16();
    restoreBackground(board, back, wallpaper);
    restoreRename(board, reader);
}

}  // namespace vornak
