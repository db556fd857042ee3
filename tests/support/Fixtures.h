#pragma once

// Helpers shared by the widget tests.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <cerrno>

#include "QtSupport.h"
#include "core/DescriptorReserve.h"

// Lowers the process's descriptor limit, for as long as it lives, so that exactly `left`
// descriptors stay free below it. By default only the reserve that the component layer leaves to
// Qt stays free, so that the layer can take none, as at the system's real limit; the sanitizers
// also need a descriptor or two at such a moment (UndefinedBehaviorSanitizer checks a vtable
// through a pipe).
class DescriptorLimit {
 public:
  explicit DescriptorLimit(int left = DescriptorReserve) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    int fd = 0;
    for (int free = 0;; ++fd) {
      if (fcntl(fd, F_GETFD) == -1 && errno == EBADF && ++free > left) {
        break;
      }
    }
    rlimit lowered = saved_;
    lowered.rlim_cur = static_cast<rlim_t>(fd);
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }
  DescriptorLimit(const DescriptorLimit&) = delete;
  DescriptorLimit& operator=(const DescriptorLimit&) = delete;

 private:
  rlimit saved_{};
};

// The error box the application has open, once the event loop has shown it.
inline QMessageBox* WaitForErrorBox() {
  QMessageBox* found = nullptr;
  (void)QTest::qWaitFor([&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
        found = box;
      }
    }
    return found != nullptr;
  });
  return found;
}
