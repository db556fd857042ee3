// Where there is no timerfd: Qt's precise timer, for the default coarse one moves ticks to save
// wake-ups and so bends intervals. Qt's timers fold missed periods and are not re-entered by
// themselves.

#include <QTimer>
#include <algorithm>
#include <limits>

#include "timers/TTimerClock.h"

struct TTimerClock::TSource {
  explicit TSource(std::function<void()> onExpired) {
    Timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Timer, &QTimer::timeout, &Timer, std::move(onExpired));
  }

  QTimer Timer;
  bool Running = false;
};

TTimerClock::TTimerClock(std::function<void()> onExpired)
    : source_(std::make_unique<TSource>(std::move(onExpired))) {}

TTimerClock::~TTimerClock() = default;

bool TTimerClock::Start(std::uint32_t intervalMs) {
  const int clamped =
      static_cast<int>(std::min<std::uint32_t>(intervalMs, std::numeric_limits<int>::max()));
  source_->Timer.start(clamped);
  // A failed start still reports itself active; only the timer id tells.
  source_->Running = source_->Timer.timerId() > 0;
  return source_->Running;
}

void TTimerClock::Stop() {
  source_->Timer.stop();
  source_->Running = false;
}

bool TTimerClock::Running() const {
  return source_->Running;
}
