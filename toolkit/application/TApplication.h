#pragma once

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "controls/TForm.h"
#include "startup/RenderingSettings.h"
#include "startup/Startup.h"

// The application object: it owns the forms, shows the first one created as the main window,
// runs the message loop, and is the one place where errors raised by event handlers are shown.
// Before Qt starts come its start-up checks (TStartup) and the settings Qt draws with
// (TRenderingSettings), in that order.
class TApplication : private TStartup, private TRenderingSettings, public QApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize();

  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    // Taskbars and pagers that show icon names show the application's title, as the classic
    // taskbar button does.
    form->setWindowIconText(title_);
    reference = form.get();
    forms_.push_back(std::move(form));
  }

  int Run();

  // The program file's name, as the taskbar shows it.
  const QString& Title() const { return title_; }
  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  // Shows message in an error box titled with the application's title. The box opens once the
  // event loop gets to it, so that the control whose handler failed finishes the event it was
  // handling before a modal box takes the input. Installed as the reporter of handlers' errors.
  // One box at a time: an error raised while one is open leaves the screen as it is and goes to
  // standard error as a warning line instead, so that failures without end (a client on the
  // accessibility bus can raise them as fast as it likes) cannot pile boxes up.
  void HandleException(const QString& message);

 protected:
  void customEvent(QEvent* event) override;

 private:
  QString title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  QPointer<QMessageBox> errorBox_;
  std::unique_ptr<QAbstractNativeEventFilter> closeRequests_;
};

// The application title for a program file: its name without folder, cut at the first dot,
// every letter after the first in lower case.
QString TitleFromFileName(const QString& path);

// An error message as the error box shows it: a full stop is added when the last character comes
// after "." in character order.
QString WithFullStop(QString message);
