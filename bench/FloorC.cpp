// The floor of the tick without any toolkit: a bare loop polling two 1 ms timerfds and a 60 Hz
// one, reading each when it is ready, for a number of seconds. Prints cpu_pct, rate and
// frames_per_s. With "apart", the second timer runs half an interval behind the first, as two
// timers started by two clicks may, and the loop wakes twice as often.
// Usage: FloorC SECONDS [apart]

#include <poll.h>

#include "Floor.h"

int main(int argc, char* argv[]) {
  using namespace floor_bench;
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const timespec start = Later(now, 1'000'000);
  pollfd fds[] = {{Timerfd(start, 1'000'000), POLLIN, 0},
                  {Timerfd(Later(start, SecondTimerLagNs(argc, argv)), 1'000'000), POLLIN, 0},
                  {Timerfd(start, FrameNs), POLLIN, 0}};
  Measure measure;
  while (Now() - measure.Wall < seconds) {
    if (poll(fds, 3, -1) <= 0) {
      continue;
    }
    for (int i = 0; i < 3; ++i) {
      if ((fds[i].revents & POLLIN) != 0 && Expired(fds[i].fd)) {
        ++(i < 2 ? measure.Ticks : measure.Frames);
      }
    }
  }
  measure.Report();
  return 0;
}
