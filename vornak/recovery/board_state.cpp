/*
 * Turns a board into a record and back for the recovery store. The bracket's own items come first,
 * then the back colour and the wallpaper mark, and the restore reads them in that same order. The
 * name shown for a stored board needs only the bracket part.
 */
#include "vornak/recovery/board_state.h"

#include <cstdint>

#include "common/recovery/record_shape.h"
#include "vornak/board/bracket_file_format.h"
#include "vornak/board/form2.h"

namespace vornak {

namespace {

constexpr std::int16_t kWallpaper = -1;

bool showsWallpaper(Form2& board) {
    return !board.surface().empty() || board.Timer1.enabled();
}

}  // namespace

Record boardState(Form2& board) {
    Record record = bracketRecord(board.contents());
    record.emplace_back(static_cast<std::int32_t>(board.backColour()));
    record.emplace_back(showsWallpaper(board) ? kWallpaper : std::int16_t{0});
    return record;
}

bool isBoardState(RecordReader& reader) {
    static const std::size_t bracketItems = bracketRecord(BracketContents{}).size();
    // One 't' per bracket item, then 'l' for the 32-bit colour and 's' for the 16-bit mark. The
    // number of items is taken from an empty bracket's record, so it follows the file format.
    return recovery::readsAs(reader, std::string(bracketItems, 't') + "ls");
}

std::string boardStateName(RecordReader& reader) {
    const BracketContents contents = readBracket(reader);
    return "トーナメント表「" + contents.title.value_or("") + "」";
}

void restoreBoardState(Form2& board, RecordReader& reader) {
    board.showContents(readBracket(reader));
    const auto back = reader.readInt32();
    const auto wallpaper = reader.readInt16();
    // If either item is missing, the board keeps its contents and the background it opened with.
    if (!back || !wallpaper || *wallpaper == kWallpaper)
        return;
    board.Timer1.setEnabled(false);
    board.setBackColour(static_cast<BasicColour>(*back));
    // as the first tick left them
    for (int i = 0; i <= bracket::kChampionSlot; ++i)
        board.Label1(i).setBackColour(kWhite);
    board.title.setBackColour(kWhite);
}

}  // namespace vornak
