#pragma once

// Helpers shared by the widget tests.

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "Exceptions.h"
#include "QtSupport.h"

// Lowers the process's descriptor limit to the lowest free descriptor for as long as it lives,
// so that the next descriptor the process asks for fails as it would at the system's real limit.
class DescriptorLimit {
 public:
  DescriptorLimit() {
    // UndefinedBehaviorSanitizer checks the type of an object behind a virtual call through a
    // pipe of its own, which the lowered limit refuses, and then reports the call; it remembers
    // a type checked once, so the errors raised at the limit are checked here beforehand.
    {
      const EOutOfResources probe("");
      (void)static_cast<const std::exception&>(probe).what();
      (void)static_cast<const std::runtime_error&>(probe).what();
    }
    getrlimit(RLIMIT_NOFILE, &saved_);
    const int lowestFree = dup(0);
    close(lowestFree);
    rlimit lowered = saved_;
    lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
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
