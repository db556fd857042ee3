// The lowest descriptor limit start-up accepts, once start-up holds what it keeps open, still
// lets the program's timer run. Its own executable, so that the limit is found as start-up finds
// it: before the application object opens anything.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <optional>
#include <vector>

#include "QtSupport.h"
#include "application/TApplication.h"
#include "core/DescriptorReserve.h"
#include "core/EOutOfResources.h"
#include "timers/TTimer.h"

namespace {

// The lowest soft limit at which start-up goes on, as it judges with only what the process
// started with open; none when the limit cannot be read or changed.
std::optional<long long> LowestLimitStartupAccepts() {
  rlimit saved{};
  if (getrlimit(RLIMIT_NOFILE, &saved) != 0) {
    return std::nullopt;
  }
  rlimit none = saved;
  none.rlim_cur = 0;  // so that any budget falls short and the shortage says what would do
  if (setrlimit(RLIMIT_NOFILE, &none) != 0) {
    return std::nullopt;
  }
  const auto shortage = DescriptorShortage(StartupDescriptors);
  setrlimit(RLIMIT_NOFILE, &saved);
  return shortage ? std::optional(shortage->Needed) : std::nullopt;
}

std::optional<long long> lowestAccepted;
int openAtStart = 0;  // 0-2 and whatever else the process inherited

int OpenDescriptors() {
  int open = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++open;
  }
  return open - 1;  // the listing's own
}

// The process as start-up leaves it at the lowest limit it accepts: beside what it started with,
// as many open as start-up keeps. Puts the limit back and closes its descriptors when it goes.
class StartedAtTheLowestLimit {
 public:
  explicit StartedAtTheLowestLimit(long long limit) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    while (OpenDescriptors() < openAtStart + StartupOwnDescriptors) {
      const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        break;
      }
      held_.push_back(fd);
    }
    rlimit lowered = saved_;
    lowered.rlim_cur = static_cast<rlim_t>(limit);
    lowered_ = setrlimit(RLIMIT_NOFILE, &lowered) == 0;
  }
  ~StartedAtTheLowestLimit() {
    setrlimit(RLIMIT_NOFILE, &saved_);
    for (const int fd : held_) {
      ::close(fd);
    }
  }
  StartedAtTheLowestLimit(const StartedAtTheLowestLimit&) = delete;
  StartedAtTheLowestLimit& operator=(const StartedAtTheLowestLimit&) = delete;

  bool Lowered() const { return lowered_; }

 private:
  rlimit saved_{};
  std::vector<int> held_;
  bool lowered_ = false;
};

TEST(StartupDescriptors, LeaveRoomForTheRunningTimer) {
  ASSERT_TRUE(lowestAccepted.has_value()) << "the descriptor limit cannot be lowered here";
  ASSERT_LE(OpenDescriptors(), openAtStart + StartupOwnDescriptors)
      << "the test's own start-up keeps more open than the program's";
  const StartedAtTheLowestLimit started(*lowestAccepted);
  ASSERT_TRUE(started.Lowered());
  ASSERT_EQ(OpenDescriptors(), openAtStart + StartupOwnDescriptors);
  int ticks = 0;
  // Goes before the limit is put back, so that it closes its descriptor at the lowered one.
  TTimer timer{nullptr, {.Enabled = false, .Interval = 1}};
  timer.SetOnTimer([&](TObject*) { ++ticks; });
  try {
    timer.SetEnabled(true);
  } catch (const EOutOfResources& error) {
    FAIL() << "at the lowest limit start-up accepts (" << *lowestAccepted
           << "), the timer does not start: " << error.what();
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; })) << "the timer never ticked";
}

}  // namespace

int main(int argc, char* argv[]) {
  openAtStart = OpenDescriptors();
  lowestAccepted = LowestLimitStartupAccepts();
  DefaultToOffscreenPlatform();
  testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
