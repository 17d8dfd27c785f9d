/*
 * Keeps the card window for recovery as the items of a card file followed by three page options:
 * picture name, centring and bout colour. The card part reuses the card file's own format, so a
 * change there changes the recovery record too. Readers must take the card items first, since the
 * options start where those end.
 */
#include "zelbrin/recovery/card_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/record_fields.h"
#include "common/recovery/record_shape.h"
#include "zelbrin/card/card_file_format.h"
#include "zelbrin/card/card_sheet.h"
#include "zelbrin/card/form3.h"

namespace zelbrin {

namespace {

struct Options {
    std::string picture;
    std::int16_t cent = 0, shc = 0;
};
// Each option is optional, so that one the record does not hold can be told from an empty name or
// a 0.
struct LoadedOptions {
    std::optional<std::string> picture;
    std::optional<std::int16_t> cent, shc;
};

using record_fields::field;
using record_fields::Kept;

// What the copy keeps after the file's items.
constexpr std::array kOptions{
    field<Kept<std::string>, &Options::picture, &LoadedOptions::picture>(),
    field<Kept<std::int16_t>, &Options::cent, &LoadedOptions::cent>(),
    field<Kept<std::int16_t>, &Options::shc, &LoadedOptions::shc>(),
};

}  // namespace

Record cardState(Form3& card) {
    // The card items go in first; the options are appended to the same record.
    Record record = cardRecord(cardSheetOf(card), card.backColour(), card.textColour());
    record_fields::write(kOptions, {card.haikei.text(), card.cent, card.shc}, record);
    return record;
}

bool isCardState(RecordReader& reader) {
    // Both shapes are fixed, so they are worked out once and kept for later checks.
    static const std::string shape = cardShape(), options = record_fields::shape(kOptions);
    return recovery::readsAs(reader, shape, options);
}

std::string cardStateName(RecordReader& reader) {
    const LoadedCard card = readCard(reader);
    return "対戦カード「" + card.date + card.organisation + "」";
}

// Expects the reader to stand just past the card's items.
void restoreCardOptions(Form3& card, RecordReader& reader) {
    LoadedOptions options;
    record_fields::read(kOptions, reader, options);
    // The options are applied together or not at all; if one is missing, the window keeps its own.
    if (!options.picture || !options.cent || !options.shc)
        return;
    // The options below are set by clicking their menu entries, so that the handlers wired to them
    // run. Only -1 picks オン or 白; other values pick オフ or 設定色.
    card.haikei.setText(*options.picture);
    (*options.cent == -1 ? card.mnuon : card.mnuoff).click();
    (*options.shc == -1 ? card.mnushcw : card.mnushcd).click();
}

}  // namespace zelbrin
