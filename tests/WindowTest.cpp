/*
 * Checks how a TForm1 looks and behaves before any circle moves: where its controls stand, its
 * fonts, colours, starting values, scrolling, focus, tab order and title. Most layout tests share
 * a fixture that builds a fresh form and never shows it, so they read geometry and properties
 * straight after loading. Tests of focus, visibility or screen position build their own form, show
 * it and wait for exposure or activation before they look. Steps lives outside the form, so its
 * expected values rest on FormCreate having run while the form was built.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <string>

#include "Printers.h"
#include "Unit1.h"
#include "application/TApplication.h"

namespace {

// Where the window's controls stand at 96 dpi and what they show; labels size themselves to
// their captions, so their width is checked against their font instead.
struct ControlRow {
  // The object name findChild looks the control up by, so it must match what the layout sets.
  const char* Name;
  // Left, top, width and height, relative to the client area. A width of 0 marks a label and
  // switches the width check to the size hint.
  TBounds Bounds;
  const char* Caption;
};

const ControlRow Rows[] = {
    {"Label1", {400, 104, 0, 13}, "Шаг по горизонтали"},
    {"Label2", {408, 160, 0, 13}, "Шаг по вертикали"},
    {"Button1", {424, 32, 75, 25}, "Пуск"},
    {"Button2", {424, 72, 75, 25}, "Стоп"},
    {"Panel1", {16, 16, 369, 321}, ""},
    {"Button3", {424, 232, 75, 25}, "Пуск"},
    {"Button4", {424, 272, 75, 25}, "Стоп"},
    {"ScrollBar1", {400, 8, 121, 16}, ""},
    {"ScrollBar2", {400, 312, 121, 16}, ""},
    {"SpinEdit1", {392, 128, 41, 22}, "0"},
    {"SpinEdit2", {392, 184, 41, 22}, "0"},
    {"SpinEdit3", {480, 128, 41, 22}, "0"},
    {"SpinEdit4", {480, 184, 41, 22}, "0"},
};

// Tries the widget kinds that carry text in turn. A widget of any other kind gives a null QString,
// which Qt compares equal to an empty one, so rows without a caption need no special case.
QString CaptionOf(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    return label->text();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    return button->text();
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
    return edit->text();
  }
  return {};
}

class Window : public testing::Test {
 protected:
  TForm1 form;
};

TEST_F(Window, ControlsStandWhereTheLayoutPutsThem) {
  for (const ControlRow& row : Rows) {
    SCOPED_TRACE(row.Name);
    const auto* widget = form.findChild<QWidget*>(row.Name);
    // A missing control ends the whole test here, since the checks below dereference it; the rows
    // after it are then not looked at.
    ASSERT_NE(widget, nullptr);
    // x() and y() count from the parent, so the positions below mean what the table says only if
    // the parent is the client area.
    EXPECT_EQ(widget->parentWidget(), &form.ClientArea());
    EXPECT_EQ(widget->x(), row.Bounds.Left);
    EXPECT_EQ(widget->y(), row.Bounds.Top);
    EXPECT_EQ(widget->height(), row.Bounds.Height);
    if (row.Bounds.Width != 0) {
      EXPECT_EQ(widget->width(), row.Bounds.Width);
    } else {
      // Label widths follow the font in use, so the label must be exactly as large as it asks to
      // be. Its height is still checked against the table.
      EXPECT_EQ(widget->size(), widget->sizeHint());
    }
    EXPECT_EQ(CaptionOf(*widget), QString::fromUtf8(row.Caption));
  }
}

// The shapes are children of Panel1, not of the client area, so they are checked here and not
// through the table.
TEST_F(Window, ShapesLieInTheFieldAsDesigned) {
  EXPECT_EQ(form.Shape1->parent(), form.Panel1);
  EXPECT_EQ(form.Shape2->parent(), form.Panel1);
  EXPECT_EQ(form.Shape1->BoundsRect(), (TBounds{160, 168, 49, 33}));
  EXPECT_EQ(form.Shape2->BoundsRect(), (TBounds{88, 128, 49, 33}));
  EXPECT_EQ(form.Shape1->Brush().Color(), clFuchsia);
  EXPECT_EQ(form.Shape2->Brush().Color(), clBlue);
}

TEST_F(Window, FormHasItsCaptionColourAndFonts) {
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Движение"));
  // QFontInfo tells which font was really matched, not which was asked for, so this fails where
  // DejaVu Sans is not installed.
  EXPECT_EQ(QFontInfo(form.ClientArea().font()).family(), "DejaVu Sans");
  EXPECT_EQ(form.ClientArea().font().pixelSize(), 11);
  // The same 13 pixels the table gives as the height of both labels.
  EXPECT_EQ(form.ClientArea().fontMetrics().height(), 13);

  const QFont label = form.Label1->font();
  EXPECT_EQ(label.pixelSize(), 11);
  EXPECT_TRUE(label.bold());
  EXPECT_TRUE(label.underline());
  EXPECT_FALSE(label.italic());

  for (const TButton* button : {form.Button1, form.Button2, form.Button3, form.Button4}) {
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_EQ(button->font().pixelSize(), 16);
    EXPECT_TRUE(button->font().bold());
    EXPECT_TRUE(button->font().italic());
    EXPECT_EQ(QFontInfo(button->font()).family(), "DejaVu Sans");
  }
  EXPECT_EQ(form.Button1->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
  // Button2 has no colour of its own. Comparing with the application's palette keeps the check
  // independent of the theme.
  EXPECT_EQ(form.Button2->palette().color(QPalette::ButtonText),
            QGuiApplication::palette().color(QPalette::WindowText));
}

TEST_F(Window, ScrollBarsAndTimersStartAsDesigned) {
  for (const TScrollBar* bar : {form.ScrollBar1, form.ScrollBar2}) {
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 500);
    EXPECT_EQ(bar->Position(), 1);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 1);
  }
  for (const TTimer* timer : {form.Timer1, form.Timer2}) {
    EXPECT_FALSE(timer->Enabled());
    // The bars stand at 1 while the timers hold 10: the two agree only once a bar has been moved.
    EXPECT_EQ(timer->Interval(), 10u);
    EXPECT_FALSE(timer->Running());
  }
}

TEST_F(Window, NoHandlerRunsWhileTheLayoutLoadsAndFormCreateSetsTheSteps) {
  // The scroll bars moved from 0 to 1 and the spin edits were given "0" during loading; had a
  // handler run, an interval would be 1 or a step 0. FormCreate ran last.
  EXPECT_EQ(form.Timer1->Interval(), 10u);
  EXPECT_EQ(form.Timer2->Interval(), 10u);
  // The spin edits show 0 while the steps are 5, so a step follows its edit only from the first
  // change on.
  EXPECT_EQ(Steps, (motion::TSteps{5, 5, 5, 5}));
}

TEST_F(Window, ClientAreaExtentIsTheControlsExtent) {
  // The labels size themselves to their captions, so with this font Label1 may reach further
  // than the design's right edge of 521.
  const int right = std::max(521, form.Label1->x() + form.Label1->width());
  // The height is the bottom of Panel1, 16 + 321 = 337. The 521 is the right edge of the scroll
  // bars, 400 + 121.
  EXPECT_EQ(form.ClientArea().size(), QSize(right, 337));
}

TEST(WindowOnScreen, OpensWithItsOuterBoundsAndFocusOnButton1) {
  TForm1 form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The focus widget is null until the window is active, so the focus check must come after this
  // wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // frameGeometry counts any window frame in, so 548 by 404 is the outer size, not the room left
  // for the controls.
  EXPECT_EQ(form.frameGeometry(), QRect(237, 113, 548, 404));
  EXPECT_EQ(QApplication::focusWidget(), form.Button1);
  EXPECT_FALSE(form.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(form.verticalScrollBar()->isVisible());
}

TEST(WindowOnScreen, ResizingMovesNothingAndASmallWindowScrolls) {
  TForm1 form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QPoint panelOnScreen = form.Panel1->mapToGlobal(QPoint(0, 0));

  form.resize(900, 700);
  // Lets the event loop deliver the resize and settle the scroll bars before they are read.
  QTest::qWait(20);
  EXPECT_EQ(form.Panel1->geometry(), QRect(16, 16, 369, 321));
  EXPECT_EQ(form.Panel1->mapToGlobal(QPoint(0, 0)), panelOnScreen);
  EXPECT_FALSE(form.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(form.verticalScrollBar()->isVisible());

  // Smaller than the 521 by 337 client area in both directions, so both bars are needed.
  form.resize(300, 200);
  QTest::qWait(20);
  EXPECT_EQ(form.Panel1->geometry(), QRect(16, 16, 369, 321));
  EXPECT_EQ(form.Shape1->BoundsRect(), (TBounds{160, 168, 49, 33}));
  EXPECT_TRUE(form.horizontalScrollBar()->isVisible());
  EXPECT_TRUE(form.verticalScrollBar()->isVisible());

  form.resize(521, 200);  // wide enough, only the height wants a bar
  QTest::qWait(20);
  EXPECT_TRUE(form.verticalScrollBar()->isVisible());
  // The vertical bar takes width from the client area, so the horizontal one shows as well.
  form.horizontalScrollBar()->setValue(form.horizontalScrollBar()->maximum());
  // With both bars at their ends the client area has shifted as a whole; geometry() is relative to
  // it, so the controls must report unchanged places.
  form.verticalScrollBar()->setValue(form.verticalScrollBar()->maximum());
  EXPECT_EQ(form.Panel1->geometry(), QRect(16, 16, 369, 321));
  EXPECT_EQ(form.Button1->size(), QSize(75, 25));
}

TEST(MainIcon, IsTheProgramsPictureInTheSizesAWindowUses) {
  const QIcon icon = QApplication::windowIcon();
  QList<QSize> sizes = icon.availableSizes();
  // Sorted because the test relies on no particular order from availableSizes.
  std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
  EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
  const QImage picture = icon.pixmap(48).toImage();
  // rgb() leaves alpha out of the comparison.
  EXPECT_EQ(picture.pixelColor(12, 12).rgb(), QColor(0, 255, 255).rgb()) << "the field";
}

TEST(ClickFocus, AClickOnAButtonGivesItTheFocus) {
  TForm1 form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::mouseClick(form.Button4, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), form.Button4);
}

// Tab from Button1 visits the tab stops in the design's order and comes back round; the labels
// and the field are never visited. Backtab goes the same way back.
TEST(TabOrder, TabVisitsTheTabStopsInTheirOrderAndBacktabReturns) {
  // Ten tab stops with Button1 repeated at the end, so that a full round is seen to close.
  const std::vector<std::string> designed = {"Button1",    "Button2",    "Button3",   "Button4",
                                             "ScrollBar1", "ScrollBar2", "SpinEdit1", "SpinEdit2",
                                             "SpinEdit3",  "SpinEdit4",  "Button1"};
  TForm1 form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  ASSERT_EQ(QApplication::focusWidget(), form.Button1);
  // Records the focused widget, then sends the key to whichever widget has the focus now, ten
  // times. The count starts at 1 because the starting widget is already in the list.
  const auto walk = [&designed](Qt::Key key) {
    std::vector<std::string> visited{QApplication::focusWidget()->objectName().toStdString()};
    for (std::size_t i = 1; i < designed.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
      visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    return visited;
  };
  EXPECT_EQ(walk(Qt::Key_Tab), designed);
  // Depends on the walk before it having ended on Button1, where this one starts; the expected
  // list reversed also begins and ends there.
  EXPECT_EQ(walk(Qt::Key_Backtab), std::vector<std::string>(designed.rbegin(), designed.rend()));
}

struct TitleCase {
  const char* Path;
  const char* Title;
};

// The directory goes first, then everything from the first dot on, then the case changes:
// "/opt/x/DVIZHENIE.EXE" becomes "DVIZHENIE" and then "Dvizhenie", while "My.Program.bin" stops at
// "My". A name that starts with a dot leaves an empty title, and a lower-case first letter stays
// as it is.
TEST(ApplicationTitle, IsTheFileNameCutAtTheFirstDotAndLowerCasedAfterItsFirstLetter) {
  const TitleCase cases[] = {
      {"/usr/bin/dvizhenie", "dvizhenie"},
      {"/opt/x/DVIZHENIE.EXE", "Dvizhenie"},
      {"build/ui/My.Program.bin", "My"},
      {"relative/ПРОГРАММА", "Программа"},
      {"/tmp/.hidden", ""},
      {"/tmp/a", "a"},
  };
  for (const TitleCase& c : cases) {
    EXPECT_EQ(TitleFromFileName(QString::fromUtf8(c.Path)), QString::fromUtf8(c.Title)) << c.Path;
  }
  // The title comes from the running test program's own file name, so renaming that program breaks
  // this line. The cast throws if the application object is not a TApplication.
  EXPECT_EQ(dynamic_cast<TApplication&>(*QCoreApplication::instance()).Title(), "Windowtest");
}

}  // namespace
