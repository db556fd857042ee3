#pragma once

// CPU time as the benchmarks measure it: this process's own, and all threads of another process
// (the X server), both in seconds.

#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

inline double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// From the nanoseconds in /proc's schedstat: the clock ticks of stat are too coarse for a server
// that works a few milliseconds a second. Negative when it cannot be read.
inline double OtherProcessCpuSeconds(const char* pid) {
  std::error_code error;
  double seconds = 0;
  bool found = false;
  for (const auto& task :
       std::filesystem::directory_iterator(std::string("/proc/") + pid + "/task", error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double ns = 0;
    if (schedstat >> ns) {
      seconds += ns * 1e-9;
      found = true;
    }
  }
  return found ? seconds : -1;
}

// The X server named by BENCH_XSERVER_PID, or null when none is.
inline const char* XServerPid() {
  const char* server = std::getenv("BENCH_XSERVER_PID");
  return server != nullptr && *server != '\0' ? server : nullptr;
}
