/*
 * Rewrites the legacy name properties of top-level windows when their title, icon text or native
 * window changes, and when they are shown. One TX11Names object filters the events of the whole
 * application and picks out those of windows; Write then encodes both names and sends them over
 * Qt's own X connection. The filter lets the events go on to their receivers.
 */
#include "application/X11Names.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Latin-1 as STRING, which every reader takes; anything else as UTF8_STRING, which Xlib turns
// into the reader's own encoding.
struct TEncodedName {
  xcb_atom_t Type;
  QByteArray Bytes;
};

TEncodedName Encoded(const QString& name, xcb_atom_t utf8String) {
  for (const QChar c : name) {
    // One character above U+00FF moves the whole name to UTF-8: "é" (U+00E9) stays a single STRING
    // byte, "Ж" (U+0416) does not.
    if (c.unicode() > 0xFF) {
      return {utf8String, name.toUtf8()};
    }
  }
  return {XCB_ATOM_STRING, name.toLatin1()};
}

class TX11Names : public QObject {
 public:
  TX11Names(QObject* parent, xcb_connection_t* connection)
      : QObject(parent), connection_(connection), utf8String_(Atom("UTF8_STRING")) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WinIdChange:
      case QEvent::Show:
      case QEvent::WindowTitleChange:
      case QEvent::IconTextChange:
        // internalWinId only reads the native handle, where winId would create one. Without a
        // handle there is no window to write to yet; WinIdChange comes once there is.
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget != nullptr && widget->isWindow() && widget->internalWinId() != 0) {
          Write(*widget);
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  xcb_atom_t Atom(const char* name) const {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection_, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  void Write(const QWidget& window) const {
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    const QString title = window.windowTitle();
    const QString iconText = window.windowIconText().isEmpty() ? title : window.windowIconText();
    for (const auto& [property, text] :
         {std::pair{XCB_ATOM_WM_NAME, title}, std::pair{XCB_ATOM_WM_ICON_NAME, iconText}}) {
      const TEncodedName name = Encoded(text, utf8String_);
      xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, property, name.Type, 8,
                          static_cast<std::uint32_t>(name.Bytes.size()), name.Bytes.constData());
    }
    // xcb only queues requests, so without the flush the names could sit unsent.
    xcb_flush(connection_);
  }

  // Declared before utf8String_, whose initialiser calls Atom and needs the connection.
  xcb_connection_t* connection_;
  xcb_atom_t utf8String_;
};

}  // namespace

void KeepX11NamesReadable(QApplication& application) {
  const auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) {
    return;
  }
  // The application, as parent, deletes the filter.
  application.installEventFilter(new TX11Names(&application, x11->connection()));
}
