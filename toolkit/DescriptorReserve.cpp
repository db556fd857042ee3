#include "DescriptorReserve.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <cerrno>

bool CanTakeDescriptor() {
  return !DescriptorShortage(DescriptorReserve + 1);
}

// Walks the descriptors below the limit from the lowest up, stopping once `wanted` free ones are
// found: descriptors are handed out lowest first, so the open ones are dense and the walk is short.
std::optional<TDescriptorShortage> DescriptorShortage(int wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
    return std::nullopt;  // nothing known to refuse on
  }
  long long missing = wanted;
  for (rlim_t fd = 0; fd < limit.rlim_cur && missing > 0; ++fd) {
    if (fcntl(static_cast<int>(fd), F_GETFD) == -1 && errno == EBADF) {
      --missing;
    }
  }
  if (missing == 0) {
    return std::nullopt;
  }
  const auto soft = static_cast<long long>(limit.rlim_cur);
  return TDescriptorShortage{soft, soft + missing};
}
