#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

// The system clock behind a TTimer: periodic expirations delivered through the event loop, with
// missed periods folded into one, and two expirations never closer than half an interval. The
// callback is not re-entered by a nested event loop inside it, while other clocks go on
// expiring there. A clock must not be destroyed from within its own callback.
class TTimerClock {
 public:
  explicit TTimerClock(std::function<void()> onExpired);
  ~TTimerClock();
  TTimerClock(const TTimerClock&) = delete;
  TTimerClock& operator=(const TTimerClock&) = delete;

  // Starts or restarts the countdown of a non-zero interval; false when the system has no timer
  // to give.
  [[nodiscard]] bool Start(std::uint32_t intervalMs);
  void Stop();
  bool Running() const;

 private:
  struct TSource;  // the platform's timer
  std::unique_ptr<TSource> source_;
};

// When the next tick of a periodic clock is due (nanoseconds on one monotonic clock), given when
// the last one was due, the time its callback returned (not before that) and a positive
// interval: the first point of the last tick's grid after now, so that missed periods fold into
// one tick; but never less than half an interval from now. A late tick thus moves the grid by
// no more than it must, and a clock that is always late still ticks as often as it can.
constexpr std::int64_t NextTickDue(std::int64_t lastDue, std::int64_t now, std::int64_t interval) {
  const std::int64_t next = lastDue + ((now - lastDue) / interval + 1) * interval;
  const std::int64_t earliest = now + (interval - interval / 2);
  return std::max(next, earliest);
}
