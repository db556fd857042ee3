#include "startup/Startup.h"

#include <dlfcn.h>
#include <sys/resource.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "core/DescriptorReserve.h"
#include "graphics/Scaling.h"
#include "startup/StartupReport.h"

namespace {

constexpr int LowestDepth = 15;

struct TMessage {
  QtMsgType Type;
  const char* File;  // the context's strings are literals and category names, which stay
  int Line;
  const char* Function;
  const char* Category;
  QString Text;
};

// What a failing start-up needs to explain itself. Qt's message handler is a plain function,
// so this lives here, for start-up's time only.
struct TStartingQt {
  std::mutex Mutex;
  QString Program;
  TPlatformRequest Request;
  QtMessageHandler Previous = nullptr;
  std::vector<TMessage> Held;

  QStringList HeldTexts() const {
    QStringList texts;
    for (const TMessage& message : Held) {
      texts << message.Text;
    }
    return texts;
  }
};

TStartingQt& StartingQt() {
  static TStartingQt starting;
  return starting;
}

// Ends the program before the message loop: Qt is half started, or not yet, and nothing is left
// that needs cleaning up, so nothing runs after the lines are out.
// Threads that fail at the same moment wait here for the first one's lines and end.
[[noreturn]] void Refuse(const QString& program, const QStringList& lines) {
  static std::mutex first;
  first.lock();                   // never unlocked: the process ends while it is held
  std::signal(SIGPIPE, SIG_IGN);  // a standard error no one reads must not change the status
  for (const QString& line : lines) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(program), qUtf8Printable(line));
  }
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

// Qt's fatal message, without GLib, when one of its threads cannot have its wakeup descriptor;
// Qt has written why on standard error itself just before.
bool IsWakeupFailure(QtMsgType type, const QString& text) {
  return type == QtFatalMsg && text.contains(QLatin1String("without a thread pipe"));
}

[[noreturn]] void EndForWakeup(const QString& reason) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  Refuse(StartingQt().Program, {QStringLiteral("cannot go on: %1 (descriptor limit %2)")
                                    .arg(reason)
                                    .arg(static_cast<long long>(limit.rlim_cur))});
}

// Held back while the platform starts: when it fails, Qt explains at length, advises
// reinstalling and aborts, and its warnings name the wrong things.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  TStartingQt& starting = StartingQt();
  const std::scoped_lock lock(starting.Mutex);
  starting.Held.push_back(
      {type, context.file, context.line, context.function, context.category, text});
  if (IsWakeupFailure(type, text)) {
    EndForWakeup(text);
  }
  if (type == QtFatalMsg) {
    Refuse(starting.Program, PlatformFailure(starting.Request, starting.HeldTexts()));
  }
}

// Once Qt runs, its messages go where they went before; but a thread that cannot have its wakeup
// descriptor, as when the limit is lowered from outside while the program runs, ends the program
// with one line and exit status 1 instead of a core, as it does under GLib.
void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (IsWakeupFailure(type, text)) {
    EndForWakeup(text);
  }
  if (const QtMessageHandler previous = StartingQt().Previous) {
    previous(type, context, text);
  }
}

// GLib ends the process with a trap, and a core file, when one of Qt's threads cannot have its
// wakeup descriptor, as when the limit is lowered from outside while the program runs. Nothing
// can go on then, but it ends with one line and exit status 1 instead. GLib is Qt's event loop
// here, not a library of ours, so its handler is looked up where Qt loaded it.
using TGLibLogHandler = void (*)(const char* domain, int level, const char* message, void* data);
using TGLibSetHandler = unsigned (*)(const char* domain, int levels, TGLibLogHandler handler,
                                     void* data);
constexpr int GLibError = 1 << 2;
constexpr int GLibFatal = 1 << 1;

void EndOnGLibError(const char* /*domain*/, int /*level*/, const char* message, void* /*data*/) {
  EndForWakeup(QString::fromUtf8(message));
}

void EndQuietlyOnGLibErrors() {
  if (const auto setHandler =
          reinterpret_cast<TGLibSetHandler>(dlsym(RTLD_DEFAULT, "g_log_set_handler"))) {
    setHandler("GLib", GLibError | GLibFatal, &EndOnGLibError, nullptr);
  }
}

}  // namespace

TStartup::TStartup(int& argc, char** argv) {
  const QString program = QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")).fileName();
  // Below this limit Qt's start-up would fail in ways that mislead (a missing platform plugin, a
  // window without fonts) or dump core (a thread without its wakeup descriptor).
  if (const auto shortage = DescriptorShortage(StartupDescriptors)) {
    Refuse(program, {QStringLiteral("too few file descriptors (limit %1; at least %2 needed)")
                         .arg(shortage->Limit)
                         .arg(shortage->Needed)});
  }
  // Qt divides by a scale factor it reads; one that is no size at all ends here, not in Qt.
  for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
    if (const QString refusal =
            ScaleFactorRefusal(QString::fromLatin1(variable), qEnvironmentVariable(variable));
        !refusal.isEmpty()) {
      Refuse(program, {refusal});
    }
  }
  TStartingQt& starting = StartingQt();
  const std::scoped_lock lock(starting.Mutex);
  starting.Program = program;
  EndQuietlyOnGLibErrors();
  starting.Request = PlatformRequest(argc, argv);
  starting.Previous = qInstallMessageHandler(&Hold);
}

void TStartup::Started() {
  TStartingQt& starting = StartingQt();
  const std::scoped_lock lock(starting.Mutex);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    Refuse(starting.Program,
           NoScreen(starting.Request, QGuiApplication::platformName(), starting.HeldTexts()));
  }
  // Qt's backing store has no image format for a palette screen: every widget's painter would
  // be inactive and warn at every paint, and the window would stay blank.
  if (screen->depth() < LowestDepth) {
    Refuse(starting.Program, {QStringLiteral("the screen's depth of %1 bits is not supported; "
                                             "windows are drawn at %2 bits and more")
                                  .arg(screen->depth())
                                  .arg(LowestDepth)});
  }
  // A factor that leaves a screen no room for a window, or too much to see one in.
  for (const QScreen* each : QGuiApplication::screens()) {
    if (const QString refusal = ScaleRefusal(QStringLiteral("screen \"%1\"").arg(each->name()),
                                             QSizeF(each->size()), each->devicePixelRatio());
        !refusal.isEmpty()) {
      Refuse(starting.Program, {refusal});
    }
  }
  qInstallMessageHandler(&PassOn);
  for (const TMessage& message : starting.Held) {
    const QMessageLogContext context(message.File, message.Line, message.Function,
                                     message.Category);
    if (starting.Previous != nullptr) {
      starting.Previous(message.Type, context, message.Text);
    }
  }
  starting.Held.clear();
}

void TStartup::Showing(const QWidget& window) {
  const double ratio = window.screen() ? window.screen()->devicePixelRatio() : 1;
  if (const QString refusal =
          ScaleRefusal(QStringLiteral("the window"), QSizeF(window.frameSize()) * ratio, ratio);
      !refusal.isEmpty()) {
    Refuse(StartingQt().Program, {refusal});
  }
}
