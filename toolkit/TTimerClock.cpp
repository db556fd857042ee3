#include "TTimerClock.h"

#if defined(__linux__)

// A timerfd per timer keeps an absolute grid with nanosecond resolution; Qt's own timers round
// every wait up to whole milliseconds and reach only about nine in ten ticks at 1 ms.
#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "DescriptorReserve.h"

struct TTimerClock::Source {
  int Fd;
  QSocketNotifier Notifier;

  explicit Source(int fd) : Fd(fd), Notifier(fd, QSocketNotifier::Read) {}
  ~Source() { ::close(Fd); }

  bool Arm(std::uint32_t intervalMs) const {
    itimerspec period{};
    period.it_interval.tv_sec = intervalMs / 1000;
    period.it_interval.tv_nsec = static_cast<long>(intervalMs % 1000) * 1'000'000;
    period.it_value = period.it_interval;
    return ::timerfd_settime(Fd, 0, &period, nullptr) == 0;
  }

  // Disarming also drops any expirations not yet read, so a stopped timer never ticks late.
  void Disarm() const {
    const itimerspec disarmed{};
    ::timerfd_settime(Fd, 0, &disarmed, nullptr);
  }

  // A tick delivered late is followed by the next one on the grid, which may then come almost at
  // once; when less than half an interval is left, the grid restarts from now instead, so that
  // two ticks are never closer than half an interval.
  void KeepHalfAnIntervalAhead(std::uint32_t intervalMs) const {
    itimerspec current{};
    ::timerfd_gettime(Fd, &current);
    const long long remainingNs =
        static_cast<long long>(current.it_value.tv_sec) * 1'000'000'000 + current.it_value.tv_nsec;
    if (remainingNs < static_cast<long long>(intervalMs) * 500'000) {
      Arm(intervalMs);
    }
  }

  // The notifier is level-triggered: the count must always be read, even when it is not used.
  bool ReadExpirations() const {
    std::uint64_t expirations = 0;
    return ::read(Fd, &expirations, sizeof expirations) == sizeof expirations && expirations > 0;
  }
};

TTimerClock::TTimerClock(std::function<void()> onExpired) : onExpired_(std::move(onExpired)) {}

TTimerClock::~TTimerClock() = default;

bool TTimerClock::Start(std::uint32_t intervalMs) {
  if (!source_) {
    if (!CanTakeDescriptor()) {
      return false;
    }
    const int fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) {
      return false;
    }
    source_ = std::make_unique<Source>(fd);
    QObject::connect(&source_->Notifier, &QSocketNotifier::activated, [this] {
      if (source_->ReadExpirations() && running_) {
        source_->KeepHalfAnIntervalAhead(intervalMs_);
        onExpired_();
      }
    });
  }
  intervalMs_ = intervalMs;
  running_ = source_->Arm(intervalMs);
  source_->Notifier.setEnabled(running_);
  return running_;
}

void TTimerClock::Stop() {
  if (source_) {
    source_->Notifier.setEnabled(false);
    source_->Disarm();
  }
  running_ = false;
}

#else

#include <QTimer>
#include <algorithm>
#include <limits>

// Elsewhere Qt's precise timer: the default coarse one bends intervals of 21 to 99 ms.
struct TTimerClock::Source {
  QTimer Timer;
};

TTimerClock::TTimerClock(std::function<void()> onExpired) : onExpired_(std::move(onExpired)) {}

TTimerClock::~TTimerClock() = default;

bool TTimerClock::Start(std::uint32_t intervalMs) {
  if (!source_) {
    source_ = std::make_unique<Source>();
    source_->Timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&source_->Timer, &QTimer::timeout, [this] { onExpired_(); });
  }
  const int clamped =
      static_cast<int>(std::min<std::uint32_t>(intervalMs, std::numeric_limits<int>::max()));
  source_->Timer.start(clamped);
  // A failed start still reports itself active; only the timer id tells.
  running_ = source_->Timer.timerId() > 0;
  return running_;
}

void TTimerClock::Stop() {
  if (source_) {
    source_->Timer.stop();
  }
  running_ = false;
}

#endif
