#pragma once

// Quits the application once its first frame is on the screen, printing when that was
// (CLOCK_MONOTONIC, nanoseconds) on standard output as "first_paint_at_ns T", for Interleave to
// read. Under callgrind, counting stops there too, so that the count is start-up alone.

#include <time.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT  // an architecture without valgrind has no callgrind to tell
#endif

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(QCoreApplication& application) {
    application.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // Queued, so that the whole frame is painted and flushed first.
      QTimer::singleShot(0, [] {
        CALLGRIND_TOGGLE_COLLECT;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first_paint_at_ns %lld\n",
                    static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  bool painted_ = false;
};
