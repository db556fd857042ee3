#include "DescriptorReserve.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Counts free descriptors below the limit from the lowest up, stopping once `wanted` are found;
// descriptors are handed out lowest first, so the open ones are dense and the walk is short.
bool HasFreeDescriptors(int wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
    return false;
  }
  for (rlim_t fd = 0; fd < limit.rlim_cur && wanted > 0; ++fd) {
    if (fcntl(static_cast<int>(fd), F_GETFD) == -1 && errno == EBADF) {
      --wanted;
    }
  }
  return wanted == 0;
}

}  // namespace

bool CanTakeDescriptor() {
  return HasFreeDescriptors(DescriptorReserve + 1);
}

TDescriptorReserve::TDescriptorReserve() {
  for (int i = 0; i < DescriptorReserve; ++i) {
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      break;  // Qt's start-up will meet the limit itself
    }
    descriptors_.push_back(fd);
  }
}

TDescriptorReserve::~TDescriptorReserve() {
  Release();
}

void TDescriptorReserve::Release() {
  for (const int fd : descriptors_) {
    close(fd);
  }
  descriptors_.clear();
}
