#include "application/TApplication.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QDebug>
#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "accessibility/Accessibility.h"
#include "application/X11Names.h"
#include "core/TNotifyEvent.h"
#include "core/Translations.h"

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

// Tells of the window manager's requests to close a window. Qt drops them, on X, for a window that
// a modal box blocks, and the program would not end when its window is closed while an error box
// is open.
class TCloseRequests : public QAbstractNativeEventFilter {
 public:
  explicit TCloseRequests(std::function<void(WId)> requested) : requested_(std::move(requested)) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    if (eventType != "xcb_generic_event_t") {
      return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    constexpr std::uint8_t sentByAnother = 0x80;
    if ((event->response_type & ~sentByAnother) != XCB_CLIENT_MESSAGE) {
      return false;
    }
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->format == 32 && client->type == Atom("WM_PROTOCOLS") &&
        client->data.data32[0] == Atom("WM_DELETE_WINDOW")) {
      requested_(client->window);
    }
    return false;  // Qt goes on to handle it
  }

 private:
  // Looked up on the first message, which is rare: none at start-up.
  xcb_atom_t Atom(const char* name) {
    xcb_atom_t& atom = atoms_[name];
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (atom == XCB_ATOM_NONE && x11 != nullptr) {
      xcb_connection_t* connection = x11->connection();
      const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
          xcb_intern_atom_reply(
              connection,
              xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
              nullptr),
          &std::free);
      atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atom;
  }

  std::function<void(WId)> requested_;
  std::map<std::string, xcb_atom_t> atoms_;
};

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
    : TStartup(argc, argv), TRenderingSettings(), QApplication(argc, argv) {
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
  // Closing the main window ends the program, an error box open over it or not.
  closeRequests_ = std::make_unique<TCloseRequests>([this](WId window) {
    const TForm* main = MainForm();
    if (errorBox_ && main && main->windowHandle() && main->windowHandle()->winId() == window) {
      errorBox_->close();
    }
  });
  installNativeEventFilter(closeRequests_.get());
}

TApplication::~TApplication() {
  removeNativeEventFilter(closeRequests_.get());
  SetErrorReporter(nullptr);
  forms_.clear();  // the forms' widgets go while the application object is whole
}

// Everything is prepared by the constructor; kept for the classic start-up sequence.
void TApplication::Initialize() {}

int TApplication::Run() {
  if (TForm* main = MainForm()) {
    Showing(*main);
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
  const QString& text = static_cast<TErrorEvent*>(event)->Text;
  if (errorBox_) {
    qWarning().noquote() << text;
    return;
  }
  errorBox_ = new QMessageBox(QMessageBox::Critical, Title(), text, QMessageBox::Ok, MainForm());
  errorBox_->setAttribute(Qt::WA_DeleteOnClose);  // the box owns itself once open
  errorBox_->setWindowModality(Qt::ApplicationModal);
  errorBox_->open();
}
