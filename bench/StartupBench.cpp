// Start-up time and peak memory of the program against a bare Qt Widgets program: each is
// started RUNS times, and the time from starting the process to its first painted frame and
// its peak resident memory are taken as medians.
// Usage: StartupBench OURS BARE [RUNS]

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct Sample {
  double MsToFirstPaint;
  long PeakKiB;
};

// Starts the program with its standard output on a pipe, reads the time of its first paint and
// waits for it to end.
Sample StartOnce(const char* program) {
  int out[2];
  if (pipe(out) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* const argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = 0;
  const long long started = NowNs();
  if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) {
    std::perror(program);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);

  std::string text;
  char buffer[64];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (text.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s did not paint and exit cleanly\n", program);
    std::exit(1);
  }
  return {static_cast<double>(std::stoll(text) - started) / 1e6, usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OURS BARE [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::vector<double> times[2];
  std::vector<long> peaks[2];
  for (int run = 0; run < runs; ++run) {
    for (int which = 0; which < 2; ++which) {  // interleaved, so that load hits both alike
      const Sample sample = StartOnce(argv[1 + which]);
      times[which].push_back(sample.MsToFirstPaint);
      peaks[which].push_back(sample.PeakKiB);
    }
  }
  const double ours = Median(times[0]);
  const double bare = Median(times[1]);
  const long oursKiB = Median(peaks[0]);
  const long bareKiB = Median(peaks[1]);
  std::printf("startup_ms %.1f %.1f %.3f\n", ours, bare, ours / bare);
  std::printf("peak_rss_kib %ld %ld %.3f\n", oursKiB, bareKiB,
              static_cast<double>(oursKiB) / static_cast<double>(bareKiB));
  return 0;
}
