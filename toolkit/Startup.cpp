#include "Startup.h"

#include <dlfcn.h>
#include <sys/resource.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "DescriptorReserve.h"
#include "StartupReport.h"

namespace {

// What start-up keeps open once the window is up, beside descriptors 0-2: the X connection, the
// wakeup descriptors of Qt's threads and, on a desktop with a screen reader, the accessibility
// bus's connection. It opens more for a moment (fontconfig's files, a pipe for the sanitizers'
// checks), never as many more as the reserve that must stay free after it. Measured in a real X
// session, with a margin for a start-up that does not repeat exactly.
constexpr int StartupOwnDescriptors = 11;

// With one timer running.
constexpr int StartupDescriptors = StartupOwnDescriptors + DescriptorReserve + 1;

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
  first.lock();  // never unlocked: the process ends while it is held
  for (const QString& line : lines) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(program), qUtf8Printable(line));
  }
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

// Held back while the platform starts: when it fails, Qt explains at length, advises
// reinstalling and aborts, and its warnings name the wrong things.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  TStartingQt& starting = StartingQt();
  const std::scoped_lock lock(starting.Mutex);
  starting.Held.push_back(
      {type, context.file, context.line, context.function, context.category, text});
  if (type == QtFatalMsg) {
    Refuse(starting.Program, PlatformFailure(starting.Request, starting.HeldTexts()));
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
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  Refuse(StartingQt().Program, {QStringLiteral("cannot go on: %1 (descriptor limit %2)")
                                    .arg(QString::fromUtf8(message))
                                    .arg(static_cast<long long>(limit.rlim_cur))});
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
  // The forms' text-height rule alone decides what the screen's dpi does to the sizes. A scale
  // factor the user sets still zooms the whole window, as in any Qt program.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // Frames go to the X server in the request itself, not through shared memory. With shared
  // memory every new window or larger size takes a segment whose descriptor the server sends
  // back, and at the descriptor limit Qt then waits for that reply for ever: the window freezes.
  // Ticking, what the program does all the time, also costs less without it: Qt waits for the
  // server before painting over what it last showed, and the field does that every frame.
  qputenv("QT_XCB_NO_MITSHM", "1");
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
  qInstallMessageHandler(starting.Previous);
  for (const TMessage& message : starting.Held) {
    const QMessageLogContext context(message.File, message.Line, message.Function,
                                     message.Category);
    if (starting.Previous != nullptr) {
      starting.Previous(message.Type, context, message.Text);
    }
  }
  starting.Held.clear();
}
