// On Linux the clocks expire through timerfds, which have nanosecond resolution; Qt's own timers
// round every wait up to whole milliseconds and fall short of the rate at 1 ms.
//
// Each clock has a descriptor of its own, armed periodically on its grid, so that a tick on time
// costs the read that wakes it and no new setting. One descriptor shared by clocks that tick
// apart would cost more than the wake-ups it could save: every read of a periodic timerfd
// re-arms its timer, and when that timer is the one due next, the kernel reprograms the timer
// hardware there and then, in the program's time; under virtualisation that is most of what a
// wake-up costs. A clock's own descriptor, re-armed while the other clock is due first, needs no
// reprogramming. Where Qt's event loop is GLib's, the descriptors are watched by one GLib source
// of their own, which wakes the clocks straight from the loop instead of through socket
// notifiers' events, Qt's event filters and signals.

#include <glib.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/DescriptorReserve.h"
#include "timers/TTimerClock.h"

namespace {

constexpr std::int64_t NotDue = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Unknown = std::numeric_limits<std::int64_t>::min();  // after a refusal

std::int64_t MonotonicNowNs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

timespec TimeSpec(std::int64_t ns) {
  return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

// One clock and its descriptor, taken at its first start and kept until the clock goes.
struct TClockEntry {
  std::function<void()> OnExpired;
  int Fd = -1;
  std::int64_t IntervalNs = 0;
  std::int64_t DueNs = 0;
  std::int64_t ArmedNs = NotDue;  // the descriptor's next expiration not yet read
  std::int64_t ArmedPeriodNs = 0;
  bool Running = false;
  bool InCallback = false;
  std::uint64_t Starts = 0;  // counts starts and stops, to tell when the callback made one
  gpointer Tag = nullptr;    // the descriptor in the schedule's GLib source
  std::optional<QSocketNotifier> Notifier;  // or its notifier, where the loop is not GLib's

  // Arms the descriptor for the clock's next tick and every interval after it, or disarms it
  // while the clock cannot tick, which also drops an expiration not yet read. False when the
  // system refuses.
  bool Arm() {
    const bool ticking = Running && !InCallback;
    const std::int64_t due = ticking ? DueNs : NotDue;
    const std::int64_t period = ticking ? IntervalNs : 0;
    if (due == ArmedNs && period == ArmedPeriodNs) {
      return true;
    }
    itimerspec timing{};
    if (ticking) {
      timing.it_value = TimeSpec(due);
      timing.it_interval = TimeSpec(period);
    }
    const bool armed = ::timerfd_settime(Fd, TFD_TIMER_ABSTIME, &timing, nullptr) == 0;
    ArmedNs = armed ? due : Unknown;
    ArmedPeriodNs = armed ? period : 0;
    return armed;
  }

  // Reads the expirations the descriptor holds, if any: a descriptor left readable would wake
  // the loop at once, for ever. A disarmed descriptor has no period, so its time stays as it is.
  void Drain() {
    std::uint64_t expirations = 0;
    if (::read(Fd, &expirations, sizeof expirations) == sizeof expirations) {
      ArmedNs += static_cast<std::int64_t>(expirations) * ArmedPeriodNs;
    }
    if (InCallback) {
      Arm();  // no more wake-ups for a clock that cannot tick until its callback returns
    }
  }
};

// The clocks holding a descriptor, and what watches their descriptors. A clock's next tick is
// timed only once its callback has returned.
class TSchedule {
 public:
  TSchedule() {
    const QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    if (loop != nullptr && loop->inherits("QEventDispatcherGlib")) {
      source_.reset(g_source_new(&SourceFunctions, sizeof(TWakeSource)));
      reinterpret_cast<TWakeSource*>(source_.get())->Schedule = this;
      // A nested loop inside a callback goes on waking the other clocks, as Qt's sources do.
      g_source_set_can_recurse(source_.get(), TRUE);
      // The context Qt's loop runs in this thread: the global one in the main thread.
      GMainContext* const context = g_main_context_ref_thread_default();
      g_source_attach(source_.get(), context);
      g_main_context_unref(context);
    }
  }

  ~TSchedule() {
    if (source_) {
      g_source_destroy(source_.get());
    }
  }
  TSchedule(const TSchedule&) = delete;
  TSchedule& operator=(const TSchedule&) = delete;

  bool Empty() const { return entries_.empty(); }
  const std::vector<TClockEntry*>& Entries() const { return entries_; }

  void Add(TClockEntry& entry) {
    entries_.push_back(&entry);
    if (source_) {
      entry.Tag = g_source_add_unix_fd(source_.get(), entry.Fd, G_IO_IN);
      return;
    }
    entry.Notifier.emplace(entry.Fd, QSocketNotifier::Read);
    QObject::connect(&*entry.Notifier, &QSocketNotifier::activated, &*entry.Notifier,
                     [this] { Dispatch(); });
  }

  // Before its descriptor is closed.
  void Remove(TClockEntry& entry) {
    std::erase(entries_, &entry);
    if (entry.Tag != nullptr) {
      g_source_remove_unix_fd(source_.get(), entry.Tag);
      entry.Tag = nullptr;
    }
    entry.Notifier.reset();
  }

 private:
  struct TWakeSource {
    GSource Base;  // first, as GLib allocates and frees the whole
    TSchedule* Schedule;
  };
  struct TSourceUnref {
    void operator()(GSource* source) const { g_source_unref(source); }
  };

  // Only the descriptors make the source ready. A callback's error never reaches here: the
  // timer reports it and returns.
  static gboolean DispatchSource(GSource* source, GSourceFunc /*callback*/,
                                 gpointer /*data*/) noexcept {
    reinterpret_cast<TWakeSource*>(source)->Schedule->Dispatch();
    return G_SOURCE_CONTINUE;
  }

  static inline GSourceFuncs SourceFunctions{nullptr, nullptr, &DispatchSource,
                                             nullptr, nullptr, nullptr};

  // Whether the wait just ended found the clock's descriptor readable; a socket notifier tells
  // only of its own, so there every descriptor is read.
  bool Readable(const TClockEntry& entry) const {
    return !source_ || (g_source_query_unix_fd(source_.get(), entry.Tag) & G_IO_IN) != 0;
  }

  // The clocks due at the wake-up tick in the order they fell due; among equals, the one that
  // took its descriptor first. The list is searched afresh after every callback, which may stop,
  // restart, create or destroy clocks.
  void Dispatch() {
    for (TClockEntry* entry : entries_) {
      if (Readable(*entry)) {
        entry->Drain();
      }
    }
    const std::int64_t now = MonotonicNowNs();
    while (TClockEntry* entry = FirstDue(now)) {
      // Due since the wait ended: its expiration is read now rather than waking the loop again.
      if (entry->ArmedNs <= now) {
        entry->Drain();
      }
      Tick(*entry);
    }
  }

  TClockEntry* FirstDue(std::int64_t now) const {
    TClockEntry* first = nullptr;
    for (TClockEntry* entry : entries_) {
      if (entry->Running && !entry->InCallback && entry->DueNs <= now &&
          (!first || entry->DueNs < first->DueNs)) {
        first = entry;
      }
    }
    return first;
  }

  // Timed from the callback's return, so that neither a late delivery nor a long callback can
  // bring the clock's next tick closer than half an interval. A tick on the grid finds the
  // descriptor armed for it already.
  static void Tick(TClockEntry& entry) {
    const std::uint64_t startsBefore = entry.Starts;
    entry.InCallback = true;
    entry.OnExpired();
    entry.InCallback = false;
    if (entry.Starts == startsBefore) {
      entry.DueNs = NextTickDue(entry.DueNs, MonotonicNowNs(), entry.IntervalNs);
    }
    if (!entry.Arm()) {
      entry.Running = false;
    }
  }

  std::unique_ptr<GSource, TSourceUnref> source_;  // where the loop is GLib's
  std::vector<TClockEntry*> entries_;              // in the order they took their descriptors
};

// While any clock holds a descriptor.
std::unique_ptr<TSchedule> Schedule;

#ifdef DVIZHENIE_BENCH_TIMER_PHASE
// Benchmark builds only: with BENCH_TIMER_PHASE "together" or "apart" in the environment, a clock
// started while another of the same interval runs is put on that one's grid, on it or half an
// interval behind, so that bench/compare can measure each wake-up pattern on its own.
std::int64_t BenchPhase(const TClockEntry& started) {
  const char* phase = std::getenv("BENCH_TIMER_PHASE");
  if (phase == nullptr) {
    return started.DueNs;
  }
  const std::int64_t interval = started.IntervalNs;
  for (const TClockEntry* other : Schedule->Entries()) {
    if (other != &started && other->Running && other->IntervalNs == interval) {
      std::int64_t due = other->DueNs + (std::string_view(phase) == "apart" ? interval / 2 : 0);
      while (due - interval > MonotonicNowNs()) {
        due -= interval;
      }
      return due;
    }
  }
  return started.DueNs;
}
#endif

}  // namespace

struct TTimerClock::TSource : TClockEntry {};

TTimerClock::TTimerClock(std::function<void()> onExpired) : source_(std::make_unique<TSource>()) {
  source_->OnExpired = std::move(onExpired);
}

TTimerClock::~TTimerClock() {
  if (source_->Fd < 0) {
    return;
  }
  Schedule->Remove(*source_);
  if (Schedule->Empty()) {
    Schedule.reset();
  }
  ::close(source_->Fd);
}

bool TTimerClock::Start(std::uint32_t intervalMs) {
  TSource& source = *source_;
  if (source.Fd < 0) {
    if (!CanTakeDescriptor()) {
      return false;
    }
    source.Fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (source.Fd < 0) {
      return false;
    }
    if (!Schedule) {
      Schedule = std::make_unique<TSchedule>();
    }
    Schedule->Add(source);
  }
  ++source.Starts;
  source.IntervalNs = std::int64_t{intervalMs} * 1'000'000;
  source.DueNs = MonotonicNowNs() + source.IntervalNs;
#ifdef DVIZHENIE_BENCH_TIMER_PHASE
  source.DueNs = BenchPhase(source);
#endif
  source.Running = true;
  source.Running = source.Arm();
  return source.Running;
}

void TTimerClock::Stop() {
  ++source_->Starts;
  source_->Running = false;
  if (source_->Fd >= 0) {
    source_->Arm();
  }
}

bool TTimerClock::Running() const {
  return source_->Running;
}
