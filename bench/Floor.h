#pragma once

// What the floor programs share: the timerfds they wake on, armed on one grid so that both
// 1 ms timers expire together, and the figures they report, in the form TimerBench uses.

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cpu.h"

namespace floor_bench {

constexpr long FrameNs = 16'666'667;  // 60 Hz

inline timespec Later(timespec at, long ns) {
  at.tv_nsec += ns;
  at.tv_sec += at.tv_nsec / 1'000'000'000;
  at.tv_nsec %= 1'000'000'000;
  return at;
}

// Whether a word follows the seconds among the arguments.
inline bool HasArgument(int argc, char* argv[], const char* word) {
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], word) == 0) {
      return true;
    }
  }
  return false;
}

// How far the second 1 ms timer runs behind the first: nothing, or half an interval "apart".
inline long SecondTimerLagNs(int argc, char* argv[]) {
  return HasArgument(argc, argv, "apart") ? 500'000 : 0;
}

// A periodic timerfd whose first expiration is at `start`.
inline int Timerfd(const timespec& start, long periodNs) {
  const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  const itimerspec timing{{0, periodNs}, start};
  if (fd < 0 || timerfd_settime(fd, TFD_TIMER_ABSTIME, &timing, nullptr) != 0) {
    std::perror("timerfd");
    std::exit(1);
  }
  return fd;
}

// Whether the timer expired, consuming its expirations.
inline bool Expired(int fd) {
  std::uint64_t count = 0;
  return read(fd, &count, sizeof count) == sizeof count && count > 0;
}

inline double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Measure {
  double Wall = Now();
  double Cpu = ProcessCpuSeconds();
  long Ticks = 0;   // of both 1 ms timers together
  long Frames = 0;  // of the 60 Hz one

  void Report() const {
    const double wall = Now() - Wall;
    std::printf("cpu_pct %.2f\nrate %.4f\nframes_per_s %.1f\n",
                100 * (ProcessCpuSeconds() - Cpu) / wall,
                static_cast<double>(Ticks) / 2 / wall / 1000, static_cast<double>(Frames) / wall);
  }
};

}  // namespace floor_bench
