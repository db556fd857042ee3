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
// interval: the first point of the last tick's grid at least half an interval after now. Missed
// periods fold into one tick, no two ticks come closer than half an interval, and a late tick
// leaves the clock's phase as it was: two clocks started apart stay apart after a stall, instead
// of falling together on whatever time the stall ended.
constexpr std::int64_t NextTickDue(std::int64_t lastDue, std::int64_t now, std::int64_t interval) {
  const std::int64_t earliest = now + (interval - interval / 2);
  const std::int64_t periods =
      std::max<std::int64_t>(1, (earliest - lastDue + interval - 1) / interval);
  return lastDue + periods * interval;
}

// When the display frame after one that was due at lastDue is due, given the time its paint
// returned and the frame period: a period after the last, on the display's grid; but a frame
// that came a whole period late starts the grid afresh from now, so that two frames are never
// closer than a period.
constexpr std::int64_t NextFrameDue(std::int64_t lastDue, std::int64_t now, std::int64_t period) {
  const std::int64_t next = lastDue + period;
  return next <= now ? now + period : next;
}
