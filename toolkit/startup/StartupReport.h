#pragma once

#include <QString>
#include <QStringList>

// What Qt was asked to start on, read before Qt starts: the command line, the environment and
// the platform plugins installed. Used only to explain a start-up that failed.
struct TPlatformRequest {
  QString Platform;         // as asked for; empty for Qt's default
  QString PlatformFrom;     // "-platform", "QT_QPA_PLATFORM" or empty
  QString Display;          // the -display argument, or else DISPLAY
  QString DisplayFrom;      // "-display", "DISPLAY" or empty
  QString DisplayVariable;  // DISPLAY, whether used or not
  QString WaylandDisplay;
  QStringList Installed;  // the names the platform plugins Qt can find answer to
};

// Reads the request from the command line and the environment.
TPlatformRequest PlatformRequest(int argc, const char* const* argv);

// The lines, at most two, that explain why Qt could not bring up its platform: what failed, then
// what was tried and what is installed. qtSaid holds Qt's messages as it gave them.
QStringList PlatformFailure(const TPlatformRequest& request, const QStringList& qtSaid);

// The same for a platform that started but found no screen to show a window on.
QStringList NoScreen(const TPlatformRequest& request, const QString& platform,
                     const QStringList& qtSaid);
