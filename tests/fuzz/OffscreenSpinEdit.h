#pragma once

#include <QtGlobal>

#include "application/TApplication.h"
#include "controls/TSpinEdit.h"

// The one spin edit a fuzz target drives, in an application on Qt's offscreen platform. Text in
// every script of Unicode makes Qt's shaper talk; only the target's verdicts matter, so Qt's
// messages are dropped.
inline TSpinEdit& OffscreenSpinEdit(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static TApplication application(*argc, *argv);
  static TSpinEdit box(nullptr, {.Bounds = {0, 0, 41, 22}, .MinValue = 0, .MaxValue = 10});
  return box;
}
