#include "TApplication.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <utility>

#include "Accessibility.h"
#include "TNotifyEvent.h"
#include "Translations.h"
#include "X11Names.h"

namespace {

// An error waiting for the event loop to show it.
class TErrorEvent : public QEvent {
 public:
  static inline const auto Type = static_cast<QEvent::Type>(QEvent::registerEventType());

  explicit TErrorEvent(QString text) : QEvent(Type), Text(std::move(text)) {}

  const QString Text;
};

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

TApplication::TApplication(int& argc, char** argv)
    : TStartup(argc, argv), QApplication(argc, argv) {
  Started();
  title_ = TitleFromFileName(applicationFilePath());
  setWindowIcon(MainIcon());
  UseClassicLook();  // the same window on every desktop, whatever its theme
  LoadTranslations();
  // Every control is placed from the window's top-left corner, in every language. Qt mirrors
  // the window for a right-to-left translation or for -reverse, which applies only in part to
  // controls placed so: the field stays on the left while the scroll bars run backwards.
  setLayoutDirection(Qt::LeftToRight);
  InstallAccessibleInterfaces();
  KeepX11NamesReadable(*this);
  SetErrorReporter([this](const QString& message) { HandleException(message); });
}

TApplication::~TApplication() {
  SetErrorReporter(nullptr);
  forms_.clear();  // the forms' widgets go while the application object is whole
}

// Everything is prepared by the constructor; kept for the classic start-up sequence.
void TApplication::Initialize() {}

int TApplication::Run() {
  if (TForm* main = MainForm()) {
    main->Show();
  }
  return exec();
}

void TApplication::HandleException(const QString& message) {
  postEvent(this, new TErrorEvent(WithFullStop(message)));  // the event loop owns it from here
}

void TApplication::customEvent(QEvent* event) {
  if (event->type() != TErrorEvent::Type) {
    QApplication::customEvent(event);
    return;
  }
  auto* box = new QMessageBox(QMessageBox::Critical, Title(),
                              static_cast<TErrorEvent*>(event)->Text, QMessageBox::Ok, MainForm());
  box->setAttribute(Qt::WA_DeleteOnClose);  // the box owns itself once open
  box->setWindowModality(Qt::ApplicationModal);
  box->open();
}
