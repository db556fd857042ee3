// Both timers at 1 ms while a seeded random sequence of user actions drives the real window:
// after every action and every tick, the steps, positions, colours and timers must equal what a
// model computes from the same inputs with the reference rules, and the memory in use must not
// grow: the allocator's own count on every run, the resident size too on runs of a minute or more.
// SOAK_SECONDS sets the length (5 s unless given); SOAK_SEED picks another sequence than the
// fixed one, which keeps a failure in any run reproducible from its log.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QPixmapCache>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "Fixtures.h"
#include "Memory.h"
#include "Printers.h"
#include "ReferenceMotion.h"
#include "ReferenceReading.h"
#include "Unit1.h"

namespace {

constexpr double MinimumSecondsToJudgeMemory = 60;
constexpr long MostAllocatedGrowthKiB = 128;

// The sizes the soak resizes the window to.
constexpr QSize SmallestSize(200, 150);
constexpr QSize LargestSize(900, 750);

constexpr unsigned DefaultSeed = 17;

// The seed SOAK_SEED gives, or the default; nothing when it is not a number.
std::optional<unsigned> SeedFromEnvironment() {
  const QByteArray given = qgetenv("SOAK_SEED");
  if (given.isEmpty()) {
    return DefaultSeed;
  }
  bool ok = false;
  const unsigned seed = given.toUInt(&ok);
  return ok ? std::optional(seed) : std::nullopt;
}

// What the window should show, kept by listening to the same controls the handlers listen to
// and computed with the reference rules.
struct Model {
  reference::Motion Motion{};
  bool Enabled[2] = {false, false};
  std::uint32_t Interval[2] = {10, 10};
};

class Soak : public testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    model.Motion = {form.Panel1->Width(), form.Panel1->Height(), Box(*form.Shape1),
                    Box(*form.Shape2),    Steps.StepX1,          Steps.StepY1,
                    Steps.StepX2,         Steps.StepY2};
    Listen();
  }

  static reference::Box Box(const TShape& shape) {
    return {shape.Left(), shape.Top(), shape.Width(), shape.Height()};
  }

  // Connected after the form's own handlers, so the model follows each event right after them.
  void Listen() {
    TButton* const buttons[] = {form.Button1, form.Button2, form.Button3, form.Button4};
    for (int i = 0; i < 4; ++i) {
      QObject::connect(buttons[i], &QPushButton::clicked,
                       [this, i] { model.Enabled[i / 2] = i % 2 == 0; });
    }
    TScrollBar* const bars[] = {form.ScrollBar1, form.ScrollBar2};
    for (int i = 0; i < 2; ++i) {
      QObject::connect(bars[i], &QScrollBar::valueChanged, [this, i](int position) {
        model.Interval[i] = static_cast<std::uint32_t>(position);
      });
    }
    std::int64_t* const steps[] = {&model.Motion.StepX1, &model.Motion.StepY1, &model.Motion.StepX2,
                                   &model.Motion.StepY2};
    for (int i = 0; i < 4; ++i) {
      QObject::connect(Edit(i), &QLineEdit::textChanged, [step = steps[i]](const QString& text) {
        *step = reference::SpinEditValue(text, 0);
      });
    }
    form.Timer1->SetOnTimer([this](TObject* sender) {
      model.Motion.Tick1();
      form.Timer1Timer(sender);
      Check("tick of Timer1");
    });
    form.Timer2->SetOnTimer([this](TObject* sender) {
      model.Motion.Tick2();
      form.Timer2Timer(sender);
      Check("tick of Timer2");
    });
  }

  TSpinEdit* Edit(int i) const {
    TSpinEdit* const edits[] = {form.SpinEdit1, form.SpinEdit2, form.SpinEdit3, form.SpinEdit4};
    return edits[i];
  }

  void Check(const std::string& after) {
    if (HasFailure()) {
      return;  // the first difference tells; the rest would repeat it
    }
    const reference::Motion& m = model.Motion;
    const motion::TSteps expected{
        static_cast<std::int32_t>(m.StepX1), static_cast<std::int32_t>(m.StepY1),
        static_cast<std::int32_t>(m.StepX2), static_cast<std::int32_t>(m.StepY2)};
    EXPECT_EQ(Steps, expected) << "after " << after;
    EXPECT_EQ(form.Shape1->Left(), m.Shape1.Left) << "after " << after;
    EXPECT_EQ(form.Shape1->Top(), m.Shape1.Top) << "after " << after;
    EXPECT_EQ(form.Shape2->Left(), m.Shape2.Left) << "after " << after;
    EXPECT_EQ(form.Shape2->Top(), m.Shape2.Top) << "after " << after;
    EXPECT_EQ(form.Shape1->Brush().Color() == clYellow, m.Shape1Yellow) << "after " << after;
    EXPECT_EQ(form.Shape2->Brush().Color(), clBlue) << "after " << after;
    TTimer* const timers[] = {form.Timer1, form.Timer2};
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(timers[i]->Enabled(), model.Enabled[i]) << "after " << after;
      EXPECT_EQ(timers[i]->Running(), model.Enabled[i]) << "after " << after;
      EXPECT_EQ(timers[i]->Interval(), model.Interval[i]) << "after " << after;
    }
  }

  // The window's backing store follows its size, by megabytes, and the style keeps pictures of
  // what it drew at every size in the pixmap cache: memory is measured with the window restored
  // at one size and the cache emptied.
  void SettleWindow() {
    form.showNormal();
    form.resize(LargestSize);
    RunEventLoopFor(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPixmapCache::clear();
  }

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

  QString RandomText() {
    static const QString alphabet = QStringLiteral("0123456789+-. ,aZ");
    QString text;
    for (int length = Pick(14); length > 0; --length) {
      text += alphabet[Pick(static_cast<int>(alphabet.size()))];
    }
    return text;
  }

  // One user action, described for the failure message.
  std::string Act() {
    switch (Pick(9)) {
      case 0: {
        TButton* const buttons[] = {form.Button1, form.Button2, form.Button3, form.Button4};
        TButton* button = buttons[Pick(4)];
        QTest::mouseClick(button, Qt::LeftButton);
        return "a click on " + button->objectName().toStdString();
      }
      case 1: {
        TSpinEdit* edit = Edit(Pick(4));
        static const Qt::Key keys[] = {
            Qt::Key_0,      Qt::Key_1,      Qt::Key_5,    Qt::Key_9,      Qt::Key_Minus,
            Qt::Key_Plus,   Qt::Key_Period, Qt::Key_A,    Qt::Key_Space,  Qt::Key_Backspace,
            Qt::Key_Delete, Qt::Key_Up,     Qt::Key_Down, Qt::Key_Return, Qt::Key_Home,
            Qt::Key_End,    Qt::Key_Left};
        const Qt::Key key = keys[Pick(std::size(keys))];
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, key);
        return "key " + std::to_string(key) + " in " + edit->objectName().toStdString();
      }
      case 2: {
        TSpinEdit* edit = Edit(Pick(4));
        const QString text = Pick(4) == 0 ? QStringLiteral("99999999999") : RandomText();
        QGuiApplication::clipboard()->setText(text);
        if (Pick(2) == 0) {
          edit->selectAll();
        }
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return "paste of \"" + text.toStdString() + "\" into " + edit->objectName().toStdString();
      }
      case 3: {
        TSpinEdit* edit = Edit(Pick(4));
        QToolButton& arrow = Pick(2) == 0 ? edit->UpButton() : edit->DownButton();
        QTest::mouseClick(&arrow, Qt::LeftButton);
        return "an arrow of " + edit->objectName().toStdString();
      }
      case 4: {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &form, Pick(2) == 0 ? Qt::Key_Tab : Qt::Key_Backtab);
        return "Tab";
      }
      case 5: {
        TScrollBar* bar = Pick(2) == 0 ? form.ScrollBar1 : form.ScrollBar2;
        static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Home,
                                       Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown,
                                       Qt::Key_Up,   Qt::Key_Down};
        const Qt::Key key = keys[Pick(std::size(keys))];
        bar->setFocus(Qt::TabFocusReason);
        // Mostly short intervals, so that the timers stay fast.
        QTest::keyClick(bar, key == Qt::Key_End && Pick(4) != 0 ? Qt::Key_Home : key);
        return "key " + std::to_string(key) + " on " + bar->objectName().toStdString();
      }
      case 6: {
        TScrollBar* bar = Pick(2) == 0 ? form.ScrollBar1 : form.ScrollBar2;
        const int x = Pick(2) == 0 ? 4 : bar->width() - 4;  // an arrow
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
        return "an arrow of " + bar->objectName().toStdString();
      }
      case 7: {
        const QSize size(
            SmallestSize.width() + Pick(LargestSize.width() - SmallestSize.width() + 1),
            SmallestSize.height() + Pick(LargestSize.height() - SmallestSize.height() + 1));
        form.resize(size);
        return "a resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height());
      }
      default:
        if (form.isMinimized()) {
          form.showNormal();
          return "a restore";
        }
        form.showMinimized();
        return "a minimise";
    }
  }

  TForm1 form;
  Model model;
  std::mt19937 random;
};

TEST_F(Soak, RandomInputKeepsTheRulesAndTheMemory) {
  const std::optional<unsigned> chosen = SeedFromEnvironment();
  ASSERT_TRUE(chosen) << "SOAK_SEED is not an unsigned number: " << qgetenv("SOAK_SEED").data();
  const unsigned seed = *chosen;
  random.seed(seed);
  const double seconds = qEnvironmentVariableIsEmpty("SOAK_SECONDS")
                             ? 5.0
                             : qEnvironmentVariable("SOAK_SECONDS").toDouble();
  std::printf("soak: seed %u, %.0f s (replay with SOAK_SEED=%u)\n", seed, seconds, seed);
  SCOPED_TRACE("seed " + std::to_string(seed));

  // Both timers at 1 ms, through the keyboard, then started with their buttons.
  for (TScrollBar* bar : {form.ScrollBar1, form.ScrollBar2}) {
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_Home);
  }
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QTest::mouseClick(form.Button3, Qt::LeftButton);
  Check("start");
  // The window's backing store grows to the largest size it has had; reaching that size once
  // here keeps a late first resize to it from looking like a leak.
  form.resize(LargestSize);
  RunEventLoopFor(50);

  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  const auto duration = std::chrono::duration<double>(seconds);
  long actions = 0;
  long warmKiB = 0;
  long warmAllocatedKiB = 0;
  while (Clock::now() - started < duration && !HasFailure()) {
    const std::string action = Act();
    ++actions;
    Check(action);
    RunEventLoopFor(Pick(6));
    if (warmKiB == 0 && Clock::now() - started > duration / 5) {
      SettleWindow();
      warmKiB = ResidentKiB();
      warmAllocatedKiB = AllocatedKiB();
    }
  }
  SettleWindow();
  const long finalKiB = ResidentKiB();
  const long finalAllocatedKiB = AllocatedKiB();
  std::printf(
      "soak: %ld actions; resident %ld KiB after warm-up, %ld KiB at the end; allocated "
      "%ld KiB after warm-up, %ld KiB at the end\n",
      actions, warmKiB, finalKiB, warmAllocatedKiB, finalAllocatedKiB);
  EXPECT_GT(actions, 0);
  if (MemoryFiguresAreOurs()) {
    EXPECT_LE(finalAllocatedKiB - warmAllocatedKiB, MostAllocatedGrowthKiB) << "memory in use grew";
  }
  // A short run's resident size moves by a megabyte or two with the allocator's caches alone, as
  // much as a small leak would add in that time; it is judged on runs of a minute or more, and
  // LeakSanitizer judges every run in the sanitizer build.
  if (MemoryFiguresAreOurs() && seconds >= MinimumSecondsToJudgeMemory) {
    EXPECT_LE(finalKiB - warmKiB, 2048) << "resident memory grew";
  }
}

}  // namespace
