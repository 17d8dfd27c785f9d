/*
 * Ties the results sheet and the card to the recovery store. Each gets a mirror, built with its
 * window and a callback that turns the current contents into a record. After start-up,
 * offerLeftovers passes the store one description per kind: how to recognise a kept record, how to
 * name it, and how to put it back on screen. The last step also returns the mirror that goes with
 * the window.
 */
#include "zelbrin/recovery/recovery.h"

#include <optional>

#include "common/recovery/offer.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/recovery/card_state.h"
#include "zelbrin/recovery/results_state.h"
#include "zelbrin/results/form4.h"
#include "zelbrin/shared/sheet_files.h"

namespace zelbrin {

namespace {
constexpr char kResultsKind[] = "results";
constexpr char kCardKind[] = "card";
}  // namespace

Recovery::Recovery(recovery::Store& store, Form4& launcher, Form3& card)
    : store_(store),
      launcher_(launcher),
      card_(card),
      resultsMirror_(
          store, kResultsKind, launcher.results1,
          [&launcher]() -> std::optional<Record> { return resultsState(launcher.results1); }),
      cardMirror_(store, kCardKind, card,
                  [&card]() -> std::optional<Record> { return cardState(card); }) {
    // One results record covers both windows, so the mirror built on the first has to watch the
    // second too.
    resultsMirror_.alsoWatch(launcher.results2);
}

void Recovery::offerLeftovers() {
    const recovery::Offer offers[] = {
        {{kResultsKind, kSheetFileCap, isResultsState},
         resultsStateName,
         [this](RecordReader& state) -> recovery::Mirror& {
             // The order matters. The window's Load handler resets colours and page options, so
             // showing comes before filling. LoadResults then takes the sheet's items from the
             // reader, which leaves it at the options that restoreResultsOptions reads.
             launcher_.ShowResults();
             launcher_.results1.LoadResults(state);
             restoreResultsOptions(launcher_.results1, state);
             return resultsMirror_;
         }},
        {{kCardKind, kSheetFileCap, isCardState},
         cardStateName,
         [this](RecordReader& state) -> recovery::Mirror& {
             launcher_.ShowCard();
             card_.LoadCard(state);
             restoreCardOptions(card_, state);
             return cardMirror_;
         }},
    };
    recovery::offerLeftovers(store_, offers);
}

}  // namespace zelbrin
