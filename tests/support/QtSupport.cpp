/*
 * Picks Qt's platform through the environment and runs a nested event loop that a one-shot timer
 * ends.
 */
#include "QtSupport.h"

#include <QEventLoop>
#include <QTimer>

void DefaultToOffscreenPlatform() {
  // A variable set to an empty string counts as unset.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

void RunEventLoopFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}
