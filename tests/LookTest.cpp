// The window's look as its own, whatever the desktop: fixed colours that no application palette
// reaches, and captions in faces that keep them within their designed boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QTest>

#include "Printers.h"
#include "Unit1.h"
#include "graphics/Graphics.h"

namespace {

// A desktop's dark palette, as a platform theme plugin hands it to the application.
QPalette DarkPalette() {
  // The two-colour constructor takes the button colour and then the window colour, and derives the
  // remaining roles from them. The setColor calls name no colour group, so each one covers the
  // active, inactive and disabled states alike.
  QPalette dark(QColor(0x32, 0x32, 0x32), QColor(0x24, 0x24, 0x24));
  dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
  dark.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
  dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  return dark;
}

// Gives the application a dark palette for the test's length.
class DarkDesktop : public testing::Test {
 protected:
  // Runs even when an ASSERT leaves the test body early, so the dark palette and the stopped
  // cursor do not carry over into the next test. The palette put back is ClassicPalette(), not one
  // saved beforehand.
  ~DarkDesktop() override {
    QApplication::setPalette(ClassicPalette());
    QApplication::setCursorFlashTime(flashTime_);
  }

  // Called by each test in mid-body rather than in a SetUp, so that a light picture can be taken
  // first to compare with.
  static void MakeDark() { QApplication::setPalette(DarkPalette()); }

 private:
  // Read as the fixture is constructed, before a test body can change the flash time.
  int flashTime_ = QApplication::cursorFlashTime();
};

TEST_F(DarkDesktop, SystemColoursKeepTheirLightValues) {
  struct Case {
    const char* Name;
    TColor Color;
    QColor Expected;
  };
  const Case cases[] = {{"window text", clWindowText, QColor(0, 0, 0)},
                        {"button face", clBtnFace, QColor(0xef, 0xef, 0xef)},
                        {"button shadow", clBtnShadow, QColor(0x9f, 0x9f, 0x9f)},
                        {"button highlight", clBtnHighlight, QColor(0xff, 0xff, 0xff)}};
  MakeDark();
  // The colours are converted only after the palette has turned dark, so a lookup through the
  // application palette would show up here as a wrong value.
  for (const Case& c : cases) {
    EXPECT_EQ(ToQColor(c.Color), c.Expected) << c.Name;
  }
}

// The reference picture is taken before the palette changes. It is then compared with a window
// constructed afterwards and with the first window, which lived through the change.
TEST_F(DarkDesktop, WindowLooksAsOnALightOne) {
  TForm1 light;
  light.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&light));
  const QImage expected = light.grab().toImage();
  MakeDark();
  TForm1 made;
  made.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&made));
  EXPECT_EQ(made.grab().toImage(), expected) << "a window made on the dark desktop";
  EXPECT_EQ(light.grab().toImage(), expected) << "a window made before it turned dark";
}

TEST_F(DarkDesktop, FocusedAndSelectedControlsKeepTheirLightColours) {
  TForm1 light;
  light.Show();
  // Waits for activation and not just exposure, since the focus and the selection are drawn
  // differently in an inactive window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&light));
  QApplication::setCursorFlashTime(0);  // a steady cursor: no blink between the two pictures
  light.SpinEdit1->setFocus(Qt::TabFocusReason);  // selects its text
  // Without a selection the pictures would say nothing about the highlight colours, so the test
  // stops here.
  ASSERT_TRUE(light.SpinEdit1->hasSelectedText());
  const QImage expected = light.grab().toImage();
  MakeDark();
  EXPECT_EQ(light.grab().toImage(), expected);
}

struct CaptionCase {
  const char* Name;
  // A pointer to member lets the table name the label before a form exists; form.*c.Label later
  // applies it to the form under test.
  TLabel* TForm1::*Label;
  int DesignedWidth;
};

TEST(Captions, FitTheirDesignedBoxesWithTheTextHeightKept) {
  const CaptionCase cases[] = {{"Label1", &TForm1::Label1, 121}, {"Label2", &TForm1::Label2, 108}};
  TForm1 form;
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TLabel& label = *(form.*c.Label);
    // The width may fall short of the design but not exceed it, while the heights below must match
    // exactly: a caption may be made to fit by a narrower face, not by a smaller size.
    EXPECT_LE(label.width(), c.DesignedWidth);
    EXPECT_EQ(label.height(), 13);
    EXPECT_EQ(label.fontMetrics().height(), 13);
    // QFontInfo tells which face is really in use, where QFont would only repeat the one asked
    // for.
    EXPECT_EQ(QFontInfo(label.font()).family(), "DejaVu Sans Condensed");
    EXPECT_TRUE(label.font().bold());
    EXPECT_TRUE(label.font().underline());
  }
  EXPECT_EQ(form.ClientArea().size(), QSize(521, 337)) << "the controls' designed extent";
}

TEST(Captions, AFittingCaptionKeepsTheSubstitute) {
  const TFont bold{.Height = -11, .Style = fsBold};
  // Font and width are the same in both calls, so only the length of the text decides between the
  // normal and the condensed face.
  EXPECT_EQ(QFontInfo(FittingFont(bold, QStringLiteral("Шаг"), 121)).family(), "DejaVu Sans");
  EXPECT_EQ(QFontInfo(FittingFont(bold, QStringLiteral("Шаг по горизонтали"), 121)).family(),
            "DejaVu Sans Condensed");
}

// Each bar and the tab stop before it.
struct FocusCase {
  const char* Name;
  TScrollBar* TForm1::*Bar;
  // A function rather than a member pointer, because the stops before the two bars are of
  // different widget types; lambdas without captures convert to it.
  QWidget* (*Before)(const TForm1& form);
};

// Where two pictures of the same size differ.
QRegion Difference(const QImage& a, const QImage& b) {
  QRegion differ;
  // The loops run over the size of the first picture, so the second must be the same size. The
  // caller asserts that before calling.
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        differ += QRect(x, y, 1, 1);
      }
    }
  }
  return differ;
}

// Tabbed into, a bar shows its focus, and the focus leaving it changes only the bar's pixels.
TEST(FocusLook, AFocusedScrollBarLooksFocusedAndNothingElseChanges) {
  const FocusCase cases[] = {
      {"ScrollBar1", &TForm1::ScrollBar1,
       [](const TForm1& form) -> QWidget* { return form.Button4; }},
      {"ScrollBar2", &TForm1::ScrollBar2,
       [](const TForm1& form) -> QWidget* { return form.ScrollBar1; }},
  };
  TForm1 form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScrollBar* bar = form.*c.Bar;
    // Focus goes to the preceding stop first and then moves on by a real Tab key, so the bar
    // receives it as it would from a user.
    c.Before(form)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c.Before(form), Qt::Key_Tab);
    ASSERT_TRUE(bar->hasFocus());
    const QImage focused = form.grab().toImage();
    bar->clearFocus();
    // Had the focus passed to another control, that control's own focus mark would count as a
    // difference outside the bar.
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    const QImage unfocused = form.grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());

    const QRegion differ = Difference(focused, unfocused);
    EXPECT_FALSE(differ.isEmpty()) << "the focus shows";
    // The pictures have their origin at the form's corner, so the bar's rectangle is mapped to the
    // form before it is subtracted.
    const QRect barArea(bar->mapTo(&form, QPoint(0, 0)), bar->size());
    EXPECT_EQ(differ.subtracted(barArea), QRegion()) << "nothing but the bar changes";
  }
}

}  // namespace
