#pragma once

#include <QTimer>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"

namespace qtforms {

// Ticks the model each interval while it is enabled, from the moment the window arms it.
class TimerBinding : public ControlBinding {
  public:
    TimerBinding(forms::Timer& model, Twips twips, QObject* parent);
    QTimer* timer() const override { return timer_; }
    // The window has been shown at its final size.
    void arm();
    // The tick that is due, now rather than at the next turn of the event loop.
    void tickNow();

  protected:
    void sync() override;
    QObject* signalSource() const override { return nullptr; }
    void released() override { timer_->stop(); }

  private:
    QTimer* timer_;
    bool armed_ = false;
};

}  // namespace qtforms
