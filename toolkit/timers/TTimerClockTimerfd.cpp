// On Linux the clocks expire through a timerfd, which has nanosecond resolution; Qt's own
// timers round every wait up to whole milliseconds and fall short of the rate at 1 ms.
//
// All clocks share one descriptor, armed at the earliest time any of them is due, so that clocks
// falling due together cost one wake-up, one read and one re-arm. Where Qt's event loop is
// GLib's, the descriptor is watched by a GLib source of its own, which wakes the schedule straight
// from the loop instead of through a socket notifier's event, Qt's event filters and a signal:
// at a thousand wake-ups a second or more, that path is most of what a tick costs. Each clock is
// re-armed only once its callback has returned, so sharing moves no tick. Every clock still takes a
// descriptor of its own at its first start and keeps it: a timer the system could not have given is
// refused, as it would be with a descriptor each, and the shared one is one of those.

#include <glib.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QObject>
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
constexpr std::int64_t Unknown = std::numeric_limits<std::int64_t>::min();  // no due time is

std::int64_t MonotonicNowNs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

timespec TimeSpec(std::int64_t ns) {
  return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

// One clock as the schedule sees it.
struct TClockEntry {
  std::function<void()> OnExpired;
  int Fd = -1;  // taken at the first start, kept until the clock goes
  std::int64_t IntervalNs = 0;
  std::int64_t DueNs = 0;
  bool Running = false;
  bool InCallback = false;
  std::uint64_t Starts = 0;  // counts starts and stops, to tell when the callback made one
};

// The clocks holding a descriptor, and the one descriptor that wakes them, which belongs to one
// of them. It is armed at absolute times; a clock's next tick is timed only once its callback
// has returned.
class TSchedule : public QObject {
 public:
  // The descriptor is read when it wakes the loop, and re-armed once the ticks are out; a nested
  // loop inside a callback must find it armed for the other clocks before it blocks, so it is
  // armed again whenever the loop is about to wait.
  explicit TSchedule(int fd) : fd_(fd) {
    const QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    if (loop != nullptr && loop->inherits("QEventDispatcherGlib")) {
      source_.reset(g_source_new(&SourceFunctions, sizeof(TWakeSource)));
      reinterpret_cast<TWakeSource*>(source_.get())->Schedule = this;
      g_source_add_unix_fd(source_.get(), fd, G_IO_IN);
      // A nested loop inside a callback goes on waking the other clocks, as Qt's sources do.
      g_source_set_can_recurse(source_.get(), TRUE);
      // The context Qt's loop runs in this thread: the global one in the main thread.
      GMainContext* const context = g_main_context_ref_thread_default();
      g_source_attach(source_.get(), context);
      g_main_context_unref(context);
      return;
    }
    notifier_.emplace(fd, QSocketNotifier::Read);
    QObject::connect(&*notifier_, &QSocketNotifier::activated, this, &TSchedule::Dispatch);
    if (loop != nullptr) {
      QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, &TSchedule::Arm);
    }
  }

  ~TSchedule() override {
    if (source_) {
      g_source_destroy(source_.get());
    }
  }
  TSchedule(const TSchedule&) = delete;
  TSchedule& operator=(const TSchedule&) = delete;

  bool Empty() const { return entries_.empty(); }
  const std::vector<TClockEntry*>& Entries() const { return entries_; }
  void Add(TClockEntry& entry) { entries_.push_back(&entry); }

  // The shared descriptor stays with a clock that remains: the leaving one takes that clock's
  // descriptor to close instead.
  void Remove(TClockEntry& entry) {
    std::erase(entries_, &entry);
    if (entry.Fd == fd_ && !entries_.empty()) {
      std::swap(entry.Fd, entries_.front()->Fd);
    }
    Arm();
  }

  // Arms the descriptor at the earliest time a clock outside its callback is due, or disarms it,
  // which also drops an expiration not yet read. False when the system refuses.
  //
  // The descriptor is armed periodically, with the time from that clock's tick to the next one
  // due after it, or the clock's own interval: timers that keep their phase then find it armed for
  // their next tick already, and most wake-ups need no new setting. An expiration that no clock
  // wants, after a change, only wakes the loop to set it right.
  bool Arm() {
    std::int64_t due = NotDue;
    std::int64_t intervalDue = 0;  // of the first clock due then
    for (const TClockEntry* entry : entries_) {
      if (entry->Running && !entry->InCallback && entry->DueNs < due) {
        due = entry->DueNs;
        intervalDue = entry->IntervalNs;
      }
    }
    std::int64_t after = NotDue;
    for (const TClockEntry* entry : entries_) {
      if (entry->Running && !entry->InCallback) {
        after = std::min(after, entry->DueNs > due ? entry->DueNs : due + entry->IntervalNs);
      }
    }
    if (due == armedNs_) {
      return true;
    }
    // Clocks started by one burst of input fall due a few microseconds apart and tick at one
    // wake-up: then the first one's grid is the descriptor's.
    const std::int64_t period = after - due < intervalDue / 4 ? intervalDue : after - due;
    itimerspec timing{};
    if (due != NotDue) {
      timing.it_value = TimeSpec(due);
      timing.it_interval = TimeSpec(period);
    }
    const bool armed = ::timerfd_settime(fd_, TFD_TIMER_ABSTIME, &timing, nullptr) == 0;
    armedNs_ = armed ? due : Unknown;
    periodNs_ = due != NotDue ? period : 0;
    return armed;
  }

 private:
  struct TWakeSource {
    GSource Base;  // first, as GLib allocates and frees the whole
    TSchedule* Schedule;
  };
  struct TSourceUnref {
    void operator()(GSource* source) const { g_source_unref(source); }
  };

  // Called before every wait of the loop, nested ones included. Returns false: only the
  // descriptor makes the source ready.
  static gboolean PrepareSource(GSource* source, gint* timeout) noexcept {
    *timeout = -1;
    reinterpret_cast<TWakeSource*>(source)->Schedule->Arm();
    return FALSE;
  }

  // A callback's error never reaches here: the timer reports it and returns.
  static gboolean DispatchSource(GSource* source, GSourceFunc /*callback*/,
                                 gpointer /*data*/) noexcept {
    reinterpret_cast<TWakeSource*>(source)->Schedule->Dispatch();
    return G_SOURCE_CONTINUE;
  }

  static inline GSourceFuncs SourceFunctions{&PrepareSource, nullptr, &DispatchSource,
                                             nullptr,        nullptr, nullptr};

  // The clocks due at the wake-up tick in the order they fell due; among equals, the one that
  // took its descriptor first. The list is searched afresh after every callback, which may stop,
  // restart, create or destroy clocks.
  void Dispatch() {
    // The notifier is level-triggered: the count must always be read. A re-arm since the poll
    // has dropped the expiration: then there is nothing to read.
    std::uint64_t expirations = 0;
    if (::read(fd_, &expirations, sizeof expirations) != sizeof expirations || expirations == 0) {
      return;
    }
    armedNs_ += static_cast<std::int64_t>(expirations) * periodNs_;  // the next expiration
    const std::int64_t now = MonotonicNowNs();
    while (TClockEntry* entry = FirstDue(now)) {
      Tick(*entry);
    }
    Arm();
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
  // bring the clock's next tick closer than half an interval.
  static void Tick(TClockEntry& entry) {
    const std::uint64_t startsBefore = entry.Starts;
    entry.InCallback = true;
    entry.OnExpired();
    entry.InCallback = false;
    if (entry.Starts == startsBefore) {
      entry.DueNs = NextTickDue(entry.DueNs, MonotonicNowNs(), entry.IntervalNs);
    }
  }

  const int fd_;
  std::unique_ptr<GSource, TSourceUnref> source_;  // where the loop is GLib's
  std::optional<QSocketNotifier> notifier_;        // elsewhere
  std::vector<TClockEntry*> entries_;              // in the order they took their descriptors
  std::int64_t armedNs_ = NotDue;                  // the descriptor's next expiration
  std::int64_t periodNs_ = 0;                      // and the time between its expirations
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
    Schedule.reset();  // its notifier goes before the descriptor it watches is closed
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
      Schedule = std::make_unique<TSchedule>(source.Fd);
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
  source.Running = Schedule->Arm();
  return source.Running;
}

void TTimerClock::Stop() {
  ++source_->Starts;
  source_->Running = false;
  if (source_->Fd >= 0) {
    Schedule->Arm();
  }
}

bool TTimerClock::Running() const {
  return source_->Running;
}
