/*
 * Drives the model's tick from a QTimer, which sync runs only once arm was called and while the
 * model is enabled with a positive interval.
 */
#include "common/qt/timer_binding.h"

#include <algorithm>

namespace qtforms {

TimerBinding::TimerBinding(forms::Timer& model, Twips twips, QObject* parent)
    : ControlBinding(model, twips, parent), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, [this] {
        if (auto* t = as<forms::Timer>())
            t->tick();
    });
}

void TimerBinding::arm() {
    armed_ = true;
    refresh();
}

void TimerBinding::tickNow() {
    auto* t = as<forms::Timer>();
    if (armed_ && t && t->enabled() && t->interval() > 0)
        t->tick();
}

void TimerBinding::sync() {
    const auto& m = *as<forms::Timer>();
    if (timer_->interval() != m.interval())
        timer_->setInterval(std::max(0, m.interval()));
    const bool run = armed_ && m.enabled() && m.interval() > 0;
    if (!run) {
        timer_->stop();
        return;
    }
    // Starting an active QTimer begins its interval again, so frequent syncs would keep putting
    // off the tick.
    if (!timer_->isActive())
        timer_->start();
}

}  // namespace qtforms
