#include "startup/RenderingSettings.h"

#include <QByteArray>

TRenderingSettings::TRenderingSettings() {
  // The forms' text-height rule alone decides what the screen's dpi does to the sizes. A scale
  // factor the user sets still zooms the whole window, as in any Qt program.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // Frames go to the X server in the request itself, not through shared memory. With shared
  // memory every new window or larger size takes a segment whose descriptor the server sends
  // back, and at the descriptor limit Qt then waits for that reply for ever: the window freezes.
  // Ticking, what the program does all the time, also costs less without it: Qt waits for the
  // server before painting over what it last showed, and the field does that every frame.
  qputenv("QT_XCB_NO_MITSHM", "1");
}
