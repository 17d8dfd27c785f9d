/*
 * Ties the entry window and the open board to mirrors in the recovery store, and puts leftover
 * records back on those windows. The entry mirror lives as long as this object, while a board's
 * mirror is made when the entry window reports a board through boardOpened. Restoring a board
 * relies on that same report.
 */
#include "vornak/recovery/recovery.h"

#include <optional>

#include "common/recovery/offer.h"
#include "vornak/board/bracket_file_format.h"
#include "vornak/entry/entrant_files.h"
#include "vornak/entry/form1.h"
#include "vornak/recovery/board_state.h"
#include "vornak/recovery/entry_state.h"

namespace vornak {

namespace {
constexpr char kEntryKind[] = "entry";
constexpr char kBoardKind[] = "board";
}  // namespace

Recovery::Recovery(recovery::Store& store, Form1& entry)
    : store_(store),
      entry_(entry),
      entryMirror_(
          store, kEntryKind, entry,
          [&entry]() -> std::optional<Record> {
              // An empty optional tells the mirror that the window holds nothing beyond its files.
              if (!entryHoldsUnsaved(entry))
                  return std::nullopt;
              return entryState(entry);
          },
          recovery::Mirror::Settling::LookAgain) {
    // Each board opened gets a mirror of its own; the new one is built before the assignment
    // destroys the one before it.
    entry.boardOpened = [this](Form2& board) {
        boardMirror_ = std::make_unique<recovery::Mirror>(
            store_, kBoardKind, board,
            [&board]() -> std::optional<Record> { return boardState(board); });
    };
}

Recovery::~Recovery() {
    // The hook captures this, so it must not outlive the object.
    entry_.boardOpened = nullptr;
}

void Recovery::offerLeftovers() {
    // The entry record carries the contents of two files, so its size limit is the sum of both
    // caps.
    const recovery::Offer offers[] = {
        {{kEntryKind, kEntrantFileCap + kCompetitionFileCap, isEntryState},
         entryStateName,
         [this](RecordReader& state) -> recovery::Mirror& {
             restoreEntryState(entry_, state);
             return entryMirror_;
         }},
        {{kBoardKind, kBracketFileCap, isBoardState},
         boardStateName,
         [this](RecordReader& state) -> recovery::Mirror& {
             // MakeTable has to come first: the board and, through boardOpened, boardMirror_ are
             // both dereferenced right after it.
             entry_.MakeTable();
             restoreBoardState(*entry_.board(), state);
             return *boardMirror_;
         }},
    };
    recovery::offerLeftovers(store_, offers);
}

}  // namespace vornak
