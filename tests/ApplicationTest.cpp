// The application object's start-up and its error box: the lines that explain a failed start,
// the descriptor check, and the box that opens only once the failing event is done.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QMessageBox>
#include <QTest>
#include <cerrno>
#include <stdexcept>

#include "Fixtures.h"
#include "Printers.h"
#include "application/TApplication.h"
#include "controls/TButton.h"
#include "core/DescriptorReserve.h"
#include "startup/StartupReport.h"

namespace {

// Looks at the widgets as they are at the moment of the call and runs no event loop, so a box that
// is still waiting to be opened counts as not visible.
bool ErrorBoxVisible() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible()) {
      return true;
    }
  }
  return false;
}

TEST(ErrorBox, OpensOnlyOnceTheEventWhoseHandlerFailedIsDone) {
  TButton button(nullptr, {.Bounds = {0, 0, 75, 25}, .Caption = "Go", .Font = {}, .TabOrder = 0});
  button.SetOnClick([](TObject*) { throw std::runtime_error("Broken"); });
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

  // QTest delivers the press and the release directly, so by the time this returns the handler has
  // thrown and the error has been taken in, with no turn of the event loop in between. The next
  // two checks depend on that: a wait placed before them would give the box time to open.
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_FALSE(ErrorBoxVisible()) << "the box opened while the button's release was delivered";
  EXPECT_FALSE(button.isDown());
  QMessageBox* box = WaitForErrorBox();
  ASSERT_NE(box, nullptr) << "the box opens once the event loop gets to it";
  EXPECT_EQ(box->text(), "Broken.");
  // Closing the box and waiting until it is gone keeps it from being found by a later test that
  // looks for a box among the top-level widgets.
  box->close();
  ASSERT_TRUE(QTest::qWaitFor([] { return !ErrorBoxVisible(); }));
}

int ErrorBoxesVisible() {
  int visible = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // The conditional binds more loosely than the &&, so the whole test picks 1 or 0 and that is
    // added to the count.
    visible += qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible() ? 1 : 0;
  }
  return visible;
}

// Qt's message handler is a plain function pointer and can capture nothing, so the list it fills
// lives here. It outlasts a test, which is why the test that uses it clears it first.
QStringList& Warnings() {
  static QStringList warnings;
  return warnings;
}

// While this is installed, messages that don't match are dropped, not passed on to the previous
// handler.
void CollectWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
  if (type == QtWarningMsg && text.startsWith("Failure")) {  // not the platform's own
    Warnings() << text;
  }
}

// Failures without end, as a client on the accessibility bus can raise them, leave one box open;
// the others are told on standard error, as warnings.
TEST(ErrorBox, OneAtATimeTheOthersAreWarnings) {
  // The cast is unchecked: the test program must have created its application object as a
  // TApplication before the tests run.
  auto& application = static_cast<TApplication&>(*QCoreApplication::instance());
  Warnings().clear();
  const QtMessageHandler previous = qInstallMessageHandler(&CollectWarning);
  // No event loop runs between these calls, so all 50 failures arrive before the first box can
  // open. Number 0 gets the box and numbers 1 to 49 become warnings, which gives the 49 expected
  // below.
  for (int i = 0; i < 50; ++i) {
    application.HandleException(QString("Failure %1").arg(i));
  }
  QMessageBox* box = WaitForErrorBox();
  // Gives a second box, if one were queued, the time to show itself before the boxes are counted.
  QTest::qWait(50);
  // Put back before the first ASSERT, since a failed ASSERT leaves the test at once and would
  // leave the collecting handler installed for the tests after it.
  qInstallMessageHandler(previous);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(ErrorBoxesVisible(), 1);
  EXPECT_EQ(box->text(), "Failure 0.");
  EXPECT_EQ(Warnings().size(), 49);
  EXPECT_EQ(Warnings().value(0), "Failure 1.");
  box->close();
  ASSERT_TRUE(QTest::qWaitFor([] { return ErrorBoxesVisible() == 0; }));

  application.HandleException("Later");
  QMessageBox* next = WaitForErrorBox();
  ASSERT_NE(next, nullptr) << "a failure after the box is closed opens a box again";
  EXPECT_EQ(next->text(), "Later.");
  next->close();
  ASSERT_TRUE(QTest::qWaitFor([] { return ErrorBoxesVisible() == 0; }));
}

// With 5 descriptors free, asking for 5 is no shortage, while asking for 8 must report a needed
// limit 3 above the present one. The last check ties CanTakeDescriptor to the reserve: it says yes
// when more than DescriptorReserve are free, and no when exactly that many are.
TEST(Descriptors, ShortageSaysTheLimitAndTheLowestLimitThatWouldDo) {
  for (const int free : {1, 5, 12}) {
    SCOPED_TRACE(free);
    const DescriptorLimit limit(free);
    EXPECT_FALSE(DescriptorShortage(free).has_value());
    // Read while the lowered limit is in force, so the shortage is compared with that limit and
    // not with the one the process started with.
    rlimit now{};
    getrlimit(RLIMIT_NOFILE, &now);
    const auto shortage = DescriptorShortage(free + 3);
    ASSERT_TRUE(shortage.has_value());
    EXPECT_EQ(shortage->Limit, static_cast<long long>(now.rlim_cur));
    EXPECT_EQ(shortage->Needed, shortage->Limit + 3);
    EXPECT_EQ(CanTakeDescriptor(), free > DescriptorReserve);
  }
}

// A descriptor inherited open at the limit is taken in by any higher one: the lowest limit that
// would do counts it.
TEST(Descriptors, OneOpenAtTheLimitCountsInTheLimitThatWouldDo) {
  rlimit saved{};
  getrlimit(RLIMIT_NOFILE, &saved);
  int at = 0;  // the limit: two descriptors free below it
  // A number is free when fcntl fails on it with EBADF. The increment also runs after the second
  // free one is found, so the result is one past it: with 0 to 2 open and 3 and 4 free, it ends at
  // 5.
  for (int free = 0; free < 2; ++at) {
    free += fcntl(at, F_GETFD) == -1 && errno == EBADF ? 1 : 0;
  }
  // Must come before the limit is lowered, because dup2 refuses a target number at or above the
  // soft limit.
  ASSERT_EQ(dup2(STDERR_FILENO, at), at);
  rlimit lowered = saved;
  // Just the soft limit goes down. The hard limit stays as it was, so the saved value can be set
  // again without privileges.
  lowered.rlim_cur = static_cast<rlim_t>(at);
  setrlimit(RLIMIT_NOFILE, &lowered);
  const auto shortage = DescriptorShortage(4);
  // The limit and the descriptor are put back before anything is asserted, so a failure here
  // doesn't leave later tests short of descriptors.
  setrlimit(RLIMIT_NOFILE, &saved);
  close(at);
  ASSERT_TRUE(shortage.has_value());
  EXPECT_EQ(shortage->Limit, at);
  // With the limit at 5 and 3 and 4 free, four descriptors would be 3, 4, 6 and 7, as 5 is taken.
  // The highest is 7, so the limit must be 8, which is 5 + 3.
  EXPECT_EQ(shortage->Needed, at + 3) << "two free below the limit, the limit itself taken";
}

const QStringList Installed = {"eglfs", "linuxfb", "offscreen", "xcb"};
// Spells out the list above in the same order, so the two must be changed together.
const QString InstalledText = "installed platform plugins: eglfs, linuxfb, offscreen, xcb";

// One row of the table below: what was asked for, the messages Qt gave, and the exact lines
// expected. Request is filled by position: platform and where it came from, display and where it
// came from, the DISPLAY variable, the WAYLAND_DISPLAY variable, and the installed plugins.
struct TFailure {
  const char* Name;
  TPlatformRequest Request;
  QStringList QtSaid;
  QStringList Lines;
};

TEST(StartupReport, EveryFailureNamesWhatWasTriedAndWhatIsInstalled) {
  const QString noPlugin =
      "This application failed to start because no Qt platform plugin could "
      "be initialized. Reinstalling the application may fix this problem.";
  // The first expected line gives the cause, the second what was tried. An empty platform stands
  // for Qt's default, which is "xcb" alone, or "wayland" and then "xcb" when WAYLAND_DISPLAY is
  // set. In the last row Qt's own message becomes the cause, as the plugin ended the start without
  // the general message.
  const TFailure cases[] = {
      {"-display beside DISPLAY",
       {"", "", ":999", "-display", ":3", "", Installed},
       {"could not connect to display :999",
        "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.",
        noPlugin},
       {"cannot connect to X display \":999\" (from -display)",
        "tried platform \"xcb\" (Qt's default) with DISPLAY \":3\", -display \":999\", "
        "WAYLAND_DISPLAY not set; " +
            InstalledText}},
      {"no display at all",
       {"", "", "", "", "", "", Installed},
       {"could not connect to display ", noPlugin},
       {"no X display: DISPLAY is not set",
        "tried platform \"xcb\" (Qt's default) with DISPLAY not set, WAYLAND_DISPLAY not set; " +
            InstalledText}},
      {"Wayland only, without Qt's plugin",
       {"", "", "", "", "", "wayland-0", Installed},
       {"Could not find the Qt platform plugin \"wayland\" in \"\"",
        "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.",
        noPlugin},
       {"Qt's platform plugin \"wayland\" is not installed; no X display: DISPLAY is not set",
        "tried platforms \"wayland\", \"xcb\" (Qt's default) with DISPLAY not set, "
        "WAYLAND_DISPLAY \"wayland-0\"; " +
            InstalledText}},
      {"Wayland asked for, no compositor",
       {"wayland", "QT_QPA_PLATFORM", ":3", "DISPLAY", ":3", "",
        Installed + QStringList{"wayland"}},
       {"Failed to create wl_display (No such file or directory)",
        "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
        noPlugin},
       {"no Wayland compositor: WAYLAND_DISPLAY is not set",
        "tried platform \"wayland\" (from QT_QPA_PLATFORM) with DISPLAY \":3\", WAYLAND_DISPLAY "
        "not set; installed platform plugins: eglfs, linuxfb, offscreen, xcb, wayland"}},
      {"a misspelt platform",
       {"xbc", "-platform", "", "", "", "", Installed},
       {"Could not find the Qt platform plugin \"xbc\" in \"\"", noPlugin},
       {"Qt's platform plugin \"xbc\" is not installed",
        "tried platform \"xbc\" (from -platform) with DISPLAY not set, WAYLAND_DISPLAY not set; " +
            InstalledText}},
      {"a plugin that gives up by itself",
       {"eglfs", "QT_QPA_PLATFORM", ":3", "DISPLAY", ":3", "", Installed},
       {"Could not find DRM device!"},
       {"the \"eglfs\" platform: Could not find DRM device!",
        "tried platform \"eglfs\" (from QT_QPA_PLATFORM) with DISPLAY \":3\", WAYLAND_DISPLAY not "
        "set; " +
            InstalledText}},
  };
  for (const TFailure& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PlatformFailure(c.Request, c.QtSaid), c.Lines);
  }
}

TEST(StartupReport, APlatformWithoutAScreenSaysSoWithQtsReason) {
  const TPlatformRequest request{"linuxfb", "QT_QPA_PLATFORM", "", "", "", "", Installed};
  // Of the three messages the middle one is expected as the reason: the remark about
  // XDG_RUNTIME_DIR has nothing to do with the screen, and the closing "Failed to initialize
  // screen" gives no cause.
  EXPECT_EQ(NoScreen(request, "linuxfb",
                     {"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-x'",
                      "Unable to figure out framebuffer device. Specify it manually.",
                      "linuxfb: Failed to initialize screen"}),
            (QStringList{"the \"linuxfb\" platform found no screen: Unable to figure out "
                         "framebuffer device. Specify it manually.",
                         "tried platform \"linuxfb\" (from QT_QPA_PLATFORM) with DISPLAY not set, "
                         "WAYLAND_DISPLAY not set; " +
                             InstalledText}));
}

TEST(StartupReport, TheCommandLineWinsOverTheEnvironmentWithOneDashOrTwo) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const QByteArray display = qgetenv("DISPLAY");
  // The environment belongs to the whole process, so both variables are set just for the call and
  // put back before the expectations.
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("DISPLAY", ":3");
  const char* const argv[] = {"dvizhenie", "--platform", "offscreen", "-display", ":999"};
  const TPlatformRequest request = PlatformRequest(5, argv);
  qputenv("QT_QPA_PLATFORM", platform);
  qputenv("DISPLAY", display);
  EXPECT_EQ(request.Platform, "offscreen");
  EXPECT_EQ(request.PlatformFrom, "-platform");
  EXPECT_EQ(request.Display, ":999");
  EXPECT_EQ(request.DisplayFrom, "-display");
  // The variable's own value is kept although the command line overrode it, so that a report can
  // name both, as the "-display beside DISPLAY" row does.
  EXPECT_EQ(request.DisplayVariable, ":3");
  // The list comes from the machine the test runs on, so a single plugin is looked for and not an
  // exact list.
  EXPECT_TRUE(request.Installed.contains("offscreen"))
      << request.Installed.join(", ").toStdString();
}

}  // namespace
