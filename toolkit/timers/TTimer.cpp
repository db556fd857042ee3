/*
 * Gathers the enabled flag, the interval and the handler into one decision, made in UpdateTimer:
 * whether the clock behind the timer runs. Its expirations come back through Tick.
 */
#include "timers/TTimer.h"

#include "core/EOutOfResources.h"
#include "timers/TTimerClock.h"

// The clock stays stopped until SetOnTimer gives a handler, even with Enabled true.
TTimer::TTimer(QObject* owner, const TSettings& settings)
    : QObject(owner),
      enabled_(settings.Enabled),
      interval_(settings.Interval),
      clock_(std::make_unique<TTimerClock>([this] { Tick(); })) {}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(std::uint32_t interval) {
  if (interval == interval_) {
    return;
  }
  interval_ = interval;
  UpdateTimer();
}

// Makes no comparison, so giving the same handler again also restarts the countdown.
void TTimer::SetOnTimer(TNotifyEvent handler) {
  onTimer_ = std::move(handler);
  UpdateTimer();
}

bool TTimer::Running() const {
  return clock_->Running();
}

void TTimer::UpdateTimer() {
  clock_->Stop();
  if (enabled_ && interval_ != 0 && onTimer_ && !clock_->Start(interval_)) {
    throw EOutOfResources("Not enough timers available");
  }
}

void TTimer::Tick() {
  if (ticking_) {
    return;
  }
  ticking_ = true;
  FireEvent(onTimer_, this);
  ticking_ = false;
}
