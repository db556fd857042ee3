/*
 * Builds the two lines that explain a failed start of Qt's platform: the reason, then what was
 * asked for and found. PlatformRequest first takes a snapshot of the environment, the arguments
 * and the installed plugins; PlatformFailure and NoScreen later combine it with the messages Qt
 * gave. The functions here only return text, and printing it and ending the program are left to
 * the caller.
 */
#include "startup/StartupReport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QRegularExpression>

namespace {

QString Quoted(const QString& text) {
  return u'"' + text + u'"';
}

// The names Qt's plugin loader answers to, from the platform folders named in the environment,
// then its own. They are the keys in each plugin's metadata, not its file's name: the Wayland
// plugins libqwayland-generic.so and libqwayland-egl.so answer to "wayland" and "wayland-egl".
QStringList InstalledPlatforms() {
  QStringList folders = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(u':');
  for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':')) {
    folders << path + QStringLiteral("/platforms");
  }
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
  QStringList names;
  for (const QString& folder : folders) {
    // An unset QT_QPA_PLATFORM_PLUGIN_PATH splits into one empty entry, and a QDir of an empty
    // path would search the current directory.
    if (folder.isEmpty()) {
      continue;
    }
    const QDir platforms(folder);
    for (const QString& file : platforms.entryList({QStringLiteral("lib*.so")}, QDir::Files)) {
      // Read from the file, the plugin is not loaded.
      const QPluginLoader plugin(platforms.filePath(file));
      // A file that is no Qt plugin has empty metadata; the chain then ends in an empty array and
      // adds no name.
      const QJsonArray keys = plugin.metaData()
                                  .value(QLatin1String("MetaData"))
                                  .toObject()
                                  .value(QLatin1String("Keys"))
                                  .toArray();
      for (const QJsonValue& key : keys) {
        names << key.toString().toLower();
      }
    }
  }
  // Two folders may hold the same plugin, so a key can turn up more than once.
  names.sort();
  names.removeDuplicates();
  return names;
}

// The platforms Qt tried, in its order: its loader names each one it could not find or not start.
QStringList Tried(const TPlatformRequest& request, const QStringList& qtSaid) {
  // Could not load the Qt platform plugin "xcb" in ... gives xcb; the anchor passes over messages
  // that only mention a plugin further on.
  static const QRegularExpression named(
      QStringLiteral("^Could not (?:find|load) the Qt platform plugin \"([^\"]*)\""));
  QStringList tried;
  for (const QString& message : qtSaid) {
    if (const auto match = named.match(message); match.hasMatch()) {
      tried << match.captured(1);
    }
  }
  // With no such message the request has to tell. What follows a colon is the plugin's parameters,
  // so "vnc:size=800x600" gives "vnc"; an empty request gives xcb.
  if (tried.isEmpty()) {
    tried << (request.Platform.isEmpty() ? QStringLiteral("xcb")
                                         : request.Platform.section(u':', 0, 0));
  }
  return tried;
}

// Qt's own explanation of a plugin's failure: its first message that is not the loader's.
QString QtReason(const QStringList& qtSaid) {
  for (const QString& message : qtSaid) {
    QString line = message.section(u'\n', 0, 0).trimmed();
    // Warnings from QStandardPaths are about folders and would hide the real cause if they came
    // first. Only a message's first line is used, to keep the report short.
    if (!line.isEmpty() && !line.contains(QLatin1String("Qt platform plugin")) &&
        !line.startsWith(QLatin1String("QStandardPaths:"))) {
      return line;
    }
  }
  return QStringLiteral("it could not be started");
}

QString Reason(const TPlatformRequest& request, const QString& platform,
               const QStringList& qtSaid) {
  // Checked first, because without its plugin a platform fails whatever its display is set to.
  if (!request.Installed.contains(platform, Qt::CaseInsensitive)) {
    return QStringLiteral("Qt's platform plugin %1 is not installed").arg(Quoted(platform));
  }
  if (platform == QLatin1String("xcb")) {
    return request.Display.isEmpty() ? QStringLiteral("no X display: DISPLAY is not set")
                                     : QStringLiteral("cannot connect to X display %1 (from %2)")
                                           .arg(Quoted(request.Display), request.DisplayFrom);
  }
  // The prefix takes in "wayland-egl" and the other Wayland keys too.
  if (platform.startsWith(QLatin1String("wayland"))) {
    return request.WaylandDisplay.isEmpty()
               ? QStringLiteral("no Wayland compositor: WAYLAND_DISPLAY is not set")
               : QStringLiteral("cannot connect to Wayland display %1")
                     .arg(Quoted(request.WaylandDisplay));
  }
  return QStringLiteral("the %1 platform: %2").arg(Quoted(platform), QtReason(qtSaid));
}

// What was asked for and found, for the second line.
QString TriedLine(const TPlatformRequest& request, const QStringList& tried) {
  const QString from = request.PlatformFrom.isEmpty()
                           ? QStringLiteral("Qt's default")
                           : QStringLiteral("from ") + request.PlatformFrom;
  QStringList names;
  for (const QString& name : tried) {
    names << Quoted(name);
  }
  const auto setting = [](const QString& name, const QString& value) {
    return value.isEmpty() ? name + QStringLiteral(" not set") : name + u' ' + Quoted(value);
  };
  QString display = setting(QStringLiteral("DISPLAY"), request.DisplayVariable);
  // Both values are shown when the option overrides the variable: DISPLAY ":0", -display ":5".
  if (request.DisplayFrom == QLatin1String("-display")) {
    display += QStringLiteral(", -display ") + Quoted(request.Display);
  }
  // One arg() call replaces all the markers in a single pass, so a "%1" inside a display's name is
  // left as it is.
  return QStringLiteral("tried %1 %2 (%3) with %4, %5; installed platform plugins: %6")
      .arg(tried.size() == 1 ? QStringLiteral("platform") : QStringLiteral("platforms"),
           names.join(QStringLiteral(", ")), from, display,
           setting(QStringLiteral("WAYLAND_DISPLAY"), request.WaylandDisplay),
           request.Installed.isEmpty() ? QStringLiteral("none")
                                       : request.Installed.join(QStringLiteral(", ")));
}

}  // namespace

// To be called before QApplication is constructed, as that removes the options it recognises from
// argv.
TPlatformRequest PlatformRequest(int argc, const char* const* argv) {
  TPlatformRequest request;
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    request.Platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    request.PlatformFrom = QStringLiteral("QT_QPA_PLATFORM");
  }
  request.DisplayVariable = qEnvironmentVariable("DISPLAY");
  request.Display = request.DisplayVariable;
  request.DisplayFrom = request.Display.isEmpty() ? QString() : QStringLiteral("DISPLAY");
  // Qt takes its options with one dash or two; the last one given wins.
  for (int i = 1; i + 1 < argc; ++i) {
    QString option = QString::fromLocal8Bit(argv[i]);
    if (option.startsWith(QLatin1String("--"))) {
      // "--display" becomes "-display", the spelling that the tests below and TriedLine compare
      // with.
      option.remove(0, 1);
    }
    if (option == QLatin1String("-platform")) {
      request.Platform = QString::fromLocal8Bit(argv[i + 1]);
      request.PlatformFrom = option;
    } else if (option == QLatin1String("-display")) {
      request.Display = QString::fromLocal8Bit(argv[i + 1]);
      request.DisplayFrom = option;
    }
  }
  request.WaylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
  // Looked up in advance, so that a failure reported from within Qt's message handler needs no
  // search of the disk.
  request.Installed = InstalledPlatforms();
  return request;
}

// However many platforms were tried, the result is two lines: with wayland and xcb both failing,
// their reasons share the first, parted by a semicolon.
QStringList PlatformFailure(const TPlatformRequest& request, const QStringList& qtSaid) {
  const QStringList tried = Tried(request, qtSaid);
  QStringList reasons;
  for (const QString& platform : tried) {
    reasons << Reason(request, platform, qtSaid);
  }
  return {reasons.join(QStringLiteral("; ")), TriedLine(request, tried)};
}

// Here the platform did start, so the one that is running is named, not those in Qt's loader
// messages.
QStringList NoScreen(const TPlatformRequest& request, const QString& platform,
                     const QStringList& qtSaid) {
  return {
      QStringLiteral("the %1 platform found no screen: %2").arg(Quoted(platform), QtReason(qtSaid)),
      TriedLine(request, {platform})};
}
