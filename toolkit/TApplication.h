#pragma once

#include <QApplication>
#include <QString>
#include <memory>
#include <vector>

#include "DescriptorReserve.h"
#include "TForm.h"

// The application object: it owns the forms, shows the first one created as the main window,
// runs the message loop, and is the one place where errors raised by event handlers are shown.
// It owns all scaling: Qt's own high-dpi scaling is switched off before Qt starts, so that the
// forms' text-height rule alone decides the sizes. It holds the descriptor reserve through Qt's
// start-up and the forms' creation, and frees it for Qt when the message loop starts. When the
// window system cannot be reached, it ends the program with one line on standard error and exit
// status 1.
class TApplication : private TDescriptorReserve, public QApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  static TApplication* Instance();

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
  void HandleException(const QString& message);

 private:
  static inline TApplication* instance_ = nullptr;  // the one application object, while it lives

  QString title_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

// The application title for a program file: its name without folder, cut at the first dot,
// every letter after the first in lower case.
QString TitleFromFileName(const QString& path);

// An error message as the error box shows it: a full stop is added when the last character comes
// after "." in character order.
QString WithFullStop(QString message);
