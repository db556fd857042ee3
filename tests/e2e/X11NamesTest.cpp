// The legacy X names of a window, WM_NAME and WM_ICON_NAME, as the server holds them, read back
// on a real X server under whatever locale the test runs in (names-test.sh runs it under the C
// locale and a UTF-8 one): Latin-1 text as STRING, in Latin-1, up to U+00FF; anything beyond as
// UTF8_STRING; for a window shown with its title and for one whose title changes once it is
// shown.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "Printers.h"

namespace {

xcb_connection_t* Connection() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

template <class Reply>
using TReply = std::unique_ptr<Reply, decltype(&std::free)>;

std::string AtomName(xcb_atom_t atom) {
  xcb_connection_t* connection = Connection();
  const TReply<xcb_get_atom_name_reply_t> reply(
      xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr),
      &std::free);
  if (!reply) {
    return "(none)";
  }
  return {xcb_get_atom_name_name(reply.get()),
          static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get()))};
}

// A property as "TYPE bytes". Read on the connection Qt wrote on, so that the server has every
// write made before.
std::string Property(const QWidget& window, xcb_atom_t property) {
  xcb_connection_t* connection = Connection();
  const auto cookie = xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                                       property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
  const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr),
                                               &std::free);
  if (!reply || reply->type == XCB_ATOM_NONE) {
    return "(not set)";
  }
  const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return AtomName(reply->type) + ' ' +
         std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

struct NameCase {
  const char* Name;
  QString Title;
  std::string WmName;  // type and bytes
};

const NameCase Cases[] = {
    {"plain ASCII", "Motion", "STRING Motion"},
    {"Latin-1 beyond ASCII", QString::fromUtf8(u8"Café"), "STRING Caf\xE9"},
    {"the last of Latin-1, U+00FF", QString::fromUtf8(u8"Bÿ"), "STRING B\xFF"},
    {"the first beyond Latin-1, U+0100", QString::fromUtf8(u8"BĀ"), "UTF8_STRING B\xC4\x80"},
    {"Cyrillic", QString::fromUtf8(u8"Движение"),
     "UTF8_STRING \xD0\x94\xD0\xB2\xD0\xB8\xD0\xB6\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5"},
};

class X11Names : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run on an X server (names-test.sh)";
    ASSERT_NE(Connection(), nullptr);
  }
};

TEST_F(X11Names, AWindowIsShownWithItsTitleAsItsNames) {
  for (const NameCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    QWidget window;
    window.setWindowTitle(c.Title);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(Property(window, XCB_ATOM_WM_NAME), c.WmName);
    EXPECT_EQ(Property(window, XCB_ATOM_WM_ICON_NAME), c.WmName) << "no icon text: the title";
  }
}

TEST_F(X11Names, ATitleOrIconTextChangedOnceShownIsWrittenAgain) {
  for (const NameCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    QWidget window;
    window.setWindowTitle("Before");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setWindowTitle(c.Title);
    EXPECT_EQ(Property(window, XCB_ATOM_WM_NAME), c.WmName) << "the title";
    window.setWindowIconText(c.Title);
    window.setWindowTitle("After");
    EXPECT_EQ(Property(window, XCB_ATOM_WM_ICON_NAME), c.WmName) << "the icon text";
    EXPECT_EQ(Property(window, XCB_ATOM_WM_NAME), "STRING After") << "the title";
  }
}

}  // namespace
