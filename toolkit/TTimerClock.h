#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

// The system clock behind a TTimer: periodic expirations delivered through the event loop, with
// missed periods folded into one.
class TTimerClock {
 public:
  explicit TTimerClock(std::function<void()> onExpired);
  ~TTimerClock();
  TTimerClock(const TTimerClock&) = delete;
  TTimerClock& operator=(const TTimerClock&) = delete;

  // Starts or restarts the countdown; false when the system has no timer to give.
  [[nodiscard]] bool Start(std::uint32_t intervalMs);
  void Stop();
  bool Running() const { return running_; }

 private:
  struct Source;
  std::function<void()> onExpired_;
  std::unique_ptr<Source> source_;
  std::uint32_t intervalMs_ = 0;
  bool running_ = false;
};
