#include "TApplication.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "Accessibility.h"
#include "TNotifyEvent.h"

namespace {

// Qt's messages while its platform starts. When no display can be reached, Qt explains at
// length, advises reinstalling and aborts; held back here, they become one line and exit
// status 1 instead. When Qt starts, they are passed on as they came. A message handler is a
// plain function, so what it needs lives here, for the constructor's time only.
class TStartupMessages {
 public:
  static void Hold(const char* program) {
    TStartupMessages& held = Instance();
    const std::scoped_lock lock(held.mutex_);
    held.program_ = QFileInfo(QString::fromLocal8Bit(program)).fileName();
    held.previous_ = qInstallMessageHandler(&TStartupMessages::Receive);
  }

  static void PassOn() {
    TStartupMessages& held = Instance();
    const std::scoped_lock lock(held.mutex_);
    qInstallMessageHandler(held.previous_);
    for (const TMessage& message : held.messages_) {
      const QMessageLogContext context(message.File, message.Line, message.Function,
                                       message.Category);
      if (held.previous_ != nullptr) {
        held.previous_(message.Type, context, message.Text);
      }
    }
    held.messages_.clear();
  }

 private:
  struct TMessage {
    QtMsgType Type;
    const char* File;  // the context's strings are literals and category names, which stay
    int Line;
    const char* Function;
    const char* Category;
    QString Text;
  };

  static TStartupMessages& Instance() {
    static TStartupMessages held;
    return held;
  }

  static void Receive(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    TStartupMessages& held = Instance();
    const std::scoped_lock lock(held.mutex_);
    if (type == QtFatalMsg) {
      held.EndForGood(text);
    }
    held.messages_.push_back(
        {type, context.file, context.line, context.function, context.category, text});
  }

  [[noreturn]] void EndForGood(const QString& fatal) const {
    const bool noDisplay = std::any_of(messages_.cbegin(), messages_.cend(), [](const auto& m) {
      return m.Text.startsWith(QLatin1String("could not connect to display"));
    });
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString line = !noDisplay ? fatal.section(u'\n', 0, 0)
                         : display.isEmpty()
                             ? QStringLiteral("cannot connect to a display: DISPLAY is not set")
                             : QStringLiteral("cannot connect to display \"%1\"").arg(display);
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(program_), qUtf8Printable(line));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);  // Qt is half started: nothing is left to clean up that matters
  }

  std::mutex mutex_;
  QString program_;
  QtMessageHandler previous_ = nullptr;
  std::vector<TMessage> messages_;
};

// Runs before QApplication's constructor reads the environment.
int& StartingQt(int& argc, char** argv) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  // QT_XCB_NO_MITSHM is left alone: without shared memory every frame is copied through the
  // socket and once more into a buffer, which makes a full repaint of a large window several
  // times dearer, for the program and the X server, and costs more memory than ticking saves.
  TStartupMessages::Hold(argc > 0 ? argv[0] : "");
  return argc;
}

// The program's main icon: every picture the program put under the resource folder MAINICON.
// They are read as PNG by name: left to find the format itself, Qt would load every image-format
// plugin and ask each of them first.
QIcon MainIcon() {
  QIcon icon;
  for (QDirIterator pictures(QStringLiteral(":/MAINICON")); pictures.hasNext();) {
    QImageReader picture(pictures.next(), "png");
    picture.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(picture.read()));
  }
  return icon;
}

}  // namespace

QString TitleFromFileName(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const QString stem = name.left(name.indexOf(u'.'));
  return stem.left(1) + stem.mid(1).toLower();
}

QString WithFullStop(QString message) {
  if (!message.isEmpty() && message.back() > u'.') {
    message += u'.';
  }
  return message;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(StartingQt(argc, argv), argv) {
  TStartupMessages::PassOn();
  title_ = TitleFromFileName(applicationFilePath());
  setWindowIcon(MainIcon());
  UseClassicLook();  // the same window on every desktop, whatever its theme
  InstallAccessibleInterfaces();
  instance_ = this;
  SetErrorReporter([this](const QString& message) { HandleException(message); });
}

TApplication::~TApplication() {
  SetErrorReporter(nullptr);
  forms_.clear();  // the forms' widgets go while the application object is whole
  instance_ = nullptr;
}

TApplication* TApplication::Instance() {
  return instance_;
}

// Everything is prepared by the constructor; kept for the classic start-up sequence.
void TApplication::Initialize() {}

int TApplication::Run() {
  if (TForm* main = MainForm()) {
    main->Show();
  }
  Release();  // the descriptor reserve, for Qt from now on
  return exec();
}

void TApplication::HandleException(const QString& message) {
  QMetaObject::invokeMethod(
      this,
      [this, text = WithFullStop(message)] {
        auto* box =
            new QMessageBox(QMessageBox::Critical, Title(), text, QMessageBox::Ok, MainForm());
        box->setAttribute(Qt::WA_DeleteOnClose);  // the box owns itself once open
        box->setWindowModality(Qt::ApplicationModal);
        box->open();
      },
      Qt::QueuedConnection);
}
