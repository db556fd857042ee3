// Runs programs side by side: RUNS rounds, each program once a round, the order turning by one
// every round so that neither always goes first, and prints the minimum, median and maximum of
// every figure each program reported. A program reports figures as lines "KEY VALUE" on its
// standard output; a key ending in "_at_ns" is a CLOCK_MONOTONIC time and is reported as the
// milliseconds since the program was started, under the key without that ending plus "_ms".
// The program's peak resident memory is added as "peak_rss_mib". Each program after the first is
// also compared with the first round by round, which keeps a drifting load out of the ratio.
// Usage: Interleave RUNS NAME PROGRAM [ARGUMENT...] [-- NAME PROGRAM [ARGUMENT...]]...
// Prints: NAME KEY MIN MEDIAN MAX, then FIRST/NAME KEY MIN MEDIAN MAX of the ratios

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Program {
  std::string Name;
  std::vector<char*> Argv;  // ends with a null pointer
  std::map<std::string, std::vector<double>> Figures;
};

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Starts the program with its standard output on a pipe, reads what it reports and waits for
// it to end; stops everything when it fails.
void RunOnce(Program& program) {
  int out[2];
  if (pipe(out) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  const long long started = NowNs();
  if (posix_spawnp(&pid, program.Argv[0], &actions, nullptr, program.Argv.data(), environ) != 0) {
    std::perror(program.Argv[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s (%s) failed\n", program.Argv[0], program.Name.c_str());
    std::exit(1);
  }
  std::istringstream lines(text);
  std::string key;
  double value = 0;
  while (lines >> key >> value) {
    const std::string at = "_at_ns";
    if (key.size() > at.size() && key.ends_with(at)) {
      key = key.substr(0, key.size() - at.size()) + "_ms";
      value = (value - static_cast<double>(started)) / 1e6;
    }
    program.Figures[key].push_back(value);
  }
  program.Figures["peak_rss_mib"].push_back(static_cast<double>(usage.ru_maxrss) / 1024);
}

std::vector<Program> ParsePrograms(int argc, char* argv[]) {
  std::vector<Program> programs;
  for (int i = 2; i < argc; ++i) {
    if (programs.empty() || std::string(argv[i]) == "--") {
      programs.push_back({});
      if (std::string(argv[i]) == "--") {
        ++i;
      }
      if (i < argc) {
        programs.back().Name = argv[i];
      }
      continue;
    }
    programs.back().Argv.push_back(argv[i]);
  }
  for (Program& program : programs) {
    if (program.Argv.empty()) {
      std::fprintf(stderr, "no program given for %s\n", program.Name.c_str());
      std::exit(2);
    }
    program.Argv.push_back(nullptr);
  }
  return programs;
}

void Print(const std::string& name, const std::string& key, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const double median = (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
  std::printf("%s %s %g %g %g\n", name.c_str(), key.c_str(), values.front(), median, values.back());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s RUNS NAME PROGRAM [ARG...] [-- NAME PROGRAM [ARG...]]...\n",
                 argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<Program> programs = ParsePrograms(argc, argv);
  for (int round = 0; round < runs; ++round) {
    for (std::size_t turn = 0; turn < programs.size(); ++turn) {
      RunOnce(programs[(turn + static_cast<std::size_t>(round)) % programs.size()]);
    }
  }
  for (const Program& program : programs) {
    for (const auto& [key, values] : program.Figures) {
      Print(program.Name, key, values);
    }
  }
  for (std::size_t other = 1; other < programs.size(); ++other) {
    for (const auto& [key, values] : programs[other].Figures) {
      const auto first = programs[0].Figures.find(key);
      if (first == programs[0].Figures.end() || first->second.size() != values.size()) {
        continue;
      }
      std::vector<double> ratios;
      for (std::size_t round = 0; round < values.size(); ++round) {
        ratios.push_back(first->second[round] / values[round]);
      }
      Print(programs[0].Name + "/" + programs[other].Name, key, ratios);
    }
  }
  return 0;
}
