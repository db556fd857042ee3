#include "TApplication.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

#include "Accessibility.h"
#include "TNotifyEvent.h"

namespace {

// Runs before QApplication's constructor reads the environment.
int& WithoutQtScaling(int& argc) {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  return argc;
}

// The program's main icon: every picture the program put under the resource folder MAINICON.
QIcon MainIcon() {
  QIcon icon;
  for (QDirIterator pictures(QStringLiteral(":/MAINICON")); pictures.hasNext();) {
    icon.addFile(pictures.next());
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

TApplication::TApplication(int& argc, char** argv) : QApplication(WithoutQtScaling(argc), argv) {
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
