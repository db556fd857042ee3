#include "core/DescriptorReserve.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <cerrno>

bool CanTakeDescriptor() {
  return !DescriptorShortage(DescriptorReserve + TimerDescriptors);
}

// Walks the descriptors from the lowest up until `wanted` free ones are found, past the limit if
// need be: descriptors are handed out lowest first, so the open ones are dense and the walk is
// short; the one after the last free one found is the lowest limit that gives them all.
std::optional<TDescriptorShortage> DescriptorShortage(int wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
    return std::nullopt;  // nothing known to refuse on
  }
  int missing = wanted;
  long long fd = 0;
  for (; missing > 0; ++fd) {
    if (fcntl(static_cast<int>(fd), F_GETFD) == -1 && errno == EBADF) {
      --missing;
    }
  }
  const auto soft = static_cast<long long>(limit.rlim_cur);
  if (fd <= soft) {
    return std::nullopt;
  }
  return TDescriptorShortage{soft, fd};
}
