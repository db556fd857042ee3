#include "TTimerClock.h"

#include <algorithm>

std::int64_t NextTickDue(std::int64_t lastDue, std::int64_t now, std::int64_t interval) {
  const std::int64_t next = lastDue + ((now - lastDue) / interval + 1) * interval;
  const std::int64_t earliest = now + (interval - interval / 2);
  return std::max(next, earliest);
}

#if defined(__linux__)

// A timerfd per timer gives nanosecond resolution; Qt's own timers round every wait up to whole
// milliseconds and reach only about nine in ten ticks at 1 ms.
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "DescriptorReserve.h"

namespace {

std::int64_t MonotonicNowNs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

// Each expiration is armed alone, at an absolute time, once the previous tick's callback has
// returned: a periodic timerfd would go on expiring while a tick is delivered, and an expiration
// landing between reading the count and checking the time left would come at once.
struct TTimerClock::Source {
  int Fd;
  QSocketNotifier Notifier;
  std::int64_t DueNs = 0;

  explicit Source(int fd) : Fd(fd), Notifier(fd, QSocketNotifier::Read) {}
  ~Source() { ::close(Fd); }

  bool ArmAt(std::int64_t dueNs) {
    itimerspec once{};
    once.it_value.tv_sec = static_cast<time_t>(dueNs / 1'000'000'000);
    once.it_value.tv_nsec = static_cast<long>(dueNs % 1'000'000'000);
    DueNs = dueNs;
    return ::timerfd_settime(Fd, TFD_TIMER_ABSTIME, &once, nullptr) == 0;
  }

  // Disarming also drops an expiration not yet read, so a stopped timer never ticks late.
  void Disarm() const {
    const itimerspec disarmed{};
    ::timerfd_settime(Fd, 0, &disarmed, nullptr);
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
      // A restart since the poll has cleared the expiration: then there is nothing to read.
      if (!source_->ReadExpirations() || !running_) {
        return;
      }
      const std::uint64_t startsBefore = starts_;
      onExpired_();
      // Timed from the callback's return, so that neither a late delivery nor a long callback
      // can bring the next tick closer than half an interval.
      if (starts_ == startsBefore) {
        const std::int64_t intervalNs = std::int64_t{intervalMs_} * 1'000'000;
        running_ = source_->ArmAt(NextTickDue(source_->DueNs, MonotonicNowNs(), intervalNs));
      }
    });
  }
  ++starts_;
  intervalMs_ = intervalMs;
  running_ = source_->ArmAt(MonotonicNowNs() + std::int64_t{intervalMs} * 1'000'000);
  source_->Notifier.setEnabled(running_);
  return running_;
}

void TTimerClock::Stop() {
  ++starts_;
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
