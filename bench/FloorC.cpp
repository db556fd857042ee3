// The floor of the tick without any toolkit: a bare loop polling two 1 ms timerfds and a 60 Hz
// one, reading each when it is ready, for a number of seconds. Prints cpu_pct, rate and
// frames_per_s. With "apart", the second timer runs half an interval behind the first, as two
// timers started by two clicks may, and the loop wakes twice as often.
//
// With "shared", one timerfd wakes the loop for both timers, at their interval or, apart, at half
// of it: the same wake-ups, but every read re-arms the timer the kernel has due next, and the
// kernel reprograms its timer hardware for it in the program's time.
// Usage: FloorC SECONDS [apart] [shared]

#include <poll.h>

#include "Floor.h"

int main(int argc, char* argv[]) {
  using namespace floor_bench;
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5;
  const long lagNs = SecondTimerLagNs(argc, argv);
  const bool shared = HasArgument(argc, argv, "shared");
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const timespec start = Later(now, 1'000'000);
  // A negative descriptor is left out of the poll.
  pollfd fds[] = {{Timerfd(start, shared && lagNs != 0 ? lagNs : 1'000'000), POLLIN, 0},
                  {shared ? -1 : Timerfd(Later(start, lagNs), 1'000'000), POLLIN, 0},
                  {Timerfd(start, FrameNs), POLLIN, 0}};
  const long ticksAnExpiration = shared && lagNs == 0 ? 2 : 1;
  Measure measure;
  while (Now() - measure.Wall < seconds) {
    if (poll(fds, 3, -1) <= 0) {
      continue;
    }
    for (int i = 0; i < 3; ++i) {
      if ((fds[i].revents & POLLIN) != 0 && Expired(fds[i].fd)) {
        if (i < 2) {
          measure.Ticks += ticksAnExpiration;
        } else {
          ++measure.Frames;
        }
      }
    }
  }
  measure.Report();
  return 0;
}
