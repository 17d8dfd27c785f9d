/*
 * Turns the files of an earlier run into questions and, on OK, into open windows. Each leftover is
 * matched to its offer by kind name, described, and then either discarded or restored and handed
 * to the window's mirror.
 */
#include "common/recovery/offer.h"

#include <algorithm>
#include <vector>

#include "common/forms/desktop.h"
#include "common/platform/system.h"
#include "common/recovery/mirror.h"
#include "common/recovery/store.h"

namespace recovery {

std::string recoveryQuestion(const std::string& what, std::time_t modified) {
    char when[32] = "";
    if (const std::optional<std::tm> local = platform::localTime(modified))
        std::strftime(when, sizeof when, "%Y/%m/%d %H:%M", &*local);
    return "前回、記録されていない内容があります。復元しますか？\n" + what + "（" + when + "）";
}

void offerLeftovers(Store& store, std::span<const Offer> offers) {
    std::vector<Kind> kinds;
    for (const Offer& offer : offers)
        kinds.push_back(offer.kind);
    for (Leftover& leftover : takeLeftovers(store, kinds)) {
        // The result is used unchecked: takeLeftovers must return only kinds it was given.
        const Offer& offer = *std::find_if(offers.begin(), offers.end(), [&](const Offer& o) {
            return o.kind.name == leftover.kind();
        });
        RecordReader named = leftover.reader();
        const std::string question = recoveryQuestion(offer.describe(named), leftover.modified());
        if (store.desktop().messageBox(question, forms::Buttons::OkCancel) != forms::Answer::Ok) {
            leftover.discard();
            continue;
        }
        // A fresh reader, since describe has already advanced the first one.
        RecordReader state = leftover.reader();
        // restore must have opened the window by now: adopt does nothing on an unarmed mirror.
        offer.restore(state).adopt(std::move(leftover));
    }
}

}  // namespace recovery
