// The window's layout, row by row as it was designed at 96 dots per inch (TextHeight 13).

#include "Unit1.h"

namespace {

using Label = TEntry<TForm1, TLabel>;
using Button = TEventEntry<TForm1, TButton>;
using Panel = TEntry<TForm1, TPanel>;
using Shape = TShapeEntry<TForm1>;
using ScrollBar = TEventEntry<TForm1, TScrollBar>;
using SpinEdit = TEventEntry<TForm1, TSpinEdit>;
using Timer = TEventEntry<TForm1, TTimer>;

// The window's font is the default one, "MS Sans Serif" at -11 in clWindowText.
constexpr TFont LabelFont{.Style = fsBold | fsUnderline};
constexpr TFont ButtonFont{.Height = -16, .Style = fsBold | fsItalic};
constexpr TFont StartButtonFont{.Height = -16, .Color = clRed, .Style = fsBold | fsItalic};

constexpr TScrollBar::TSettings IntervalBar(TBounds bounds, int tabOrder) {
  return {.Bounds = bounds, .Min = 1, .Max = 500, .Position = 1, .TabOrder = tabOrder};
}

constexpr TSpinEdit::TSettings StepEdit(TBounds bounds, int tabOrder) {
  return {.Bounds = bounds, .MinValue = 0, .MaxValue = 10, .TabOrder = tabOrder};
}

// Each row ends with what a screen reader says beside the captions, which stay as designed: the
// buttons' do not tell which circle they drive, and the field, the circles, the scroll bars and
// the spin edits have none. A description takes its control's range for %1 and %2, so the four
// spin edits share theirs.
//: Description of the four spin edits that set how far a circle moves at each tick of its
//: timer, horizontally or vertically; %1 and %2 are the least and greatest step
constexpr TText StepDescription =
    TRANSLATABLE("ScreenReaderText", "Pixels per step, from %1 to %2");

// The field and its name, which the control also takes.
#define FIELD(name) &TForm1::name, #name

// clang-format off
constinit const TControlEntry<TForm1> Controls[] = {
    Label{FIELD(Label1), {{400, 104, 121, 13}, "Шаг по горизонтали", LabelFont}},
    Label{FIELD(Label2), {{408, 160, 108, 13}, "Шаг по вертикали", LabelFont}},
    Button{FIELD(Button1), {{424, 32, 75, 25}, "Пуск", StartButtonFont, 0}, &TForm1::Button1Click,
           //: Name of the button captioned "Пуск" (Start) beside the first circle's interval
           {TRANSLATABLE("ScreenReaderText", "Start the first circle"),
            //: Description of the first circle's "Пуск" (Start) button
            TRANSLATABLE("ScreenReaderText", "Starts the first circle's timer")}},
    Button{FIELD(Button2), {{424, 72, 75, 25}, "Стоп", ButtonFont, 1}, &TForm1::Button2Click,
           //: Name of the button captioned "Стоп" (Stop) beside the first circle's interval
           {TRANSLATABLE("ScreenReaderText", "Stop the first circle"),
            //: Description of the first circle's "Стоп" (Stop) button
            TRANSLATABLE("ScreenReaderText", "Stops the first circle's timer")}},
    Panel{FIELD(Panel1), {{16, 16, 369, 321}, clAqua, 2},
          //: Name of the rectangle on the left of the window that holds the two circles
          {TRANSLATABLE("ScreenReaderText", "Field"),
           //: Description of the rectangle on the left of the window that holds the two circles
           TRANSLATABLE("ScreenReaderText", "The field in which the circles move")}},
    Shape{FIELD(Shape1), &TForm1::Panel1, {{160, 168, 49, 33}, clFuchsia},
          //: Name of the circle that starts fuchsia; a screen reader tells its colour after it
          {TRANSLATABLE("ScreenReaderText", "First circle")}},
    Shape{FIELD(Shape2), &TForm1::Panel1, {{88, 128, 49, 33}, clBlue},
          //: Name of the blue circle; a screen reader tells its colour after it
          {TRANSLATABLE("ScreenReaderText", "Second circle")}},
    Button{FIELD(Button3), {{424, 232, 75, 25}, "Пуск", ButtonFont, 3}, &TForm1::Button3Click,
           //: Name of the button captioned "Пуск" (Start) beside the second circle's interval
           {TRANSLATABLE("ScreenReaderText", "Start the second circle"),
            //: Description of the second circle's "Пуск" (Start) button
            TRANSLATABLE("ScreenReaderText", "Starts the second circle's timer")}},
    Button{FIELD(Button4), {{424, 272, 75, 25}, "Стоп", ButtonFont, 4}, &TForm1::Button4Click,
           //: Name of the button captioned "Стоп" (Stop) beside the second circle's interval
           {TRANSLATABLE("ScreenReaderText", "Stop the second circle"),
            //: Description of the second circle's "Стоп" (Stop) button
            TRANSLATABLE("ScreenReaderText", "Stops the second circle's timer")}},
    ScrollBar{FIELD(ScrollBar1), IntervalBar({400, 8, 121, 16}, 5), &TForm1::ScrollBar1Change,
              //: Name of the scroll bar that sets the first circle's timer interval
              {TRANSLATABLE("ScreenReaderText", "First circle's interval in milliseconds"),
               //: Description of the scroll bar that sets the first circle's timer interval; %1
               //: and %2 are its least and greatest position
               TRANSLATABLE("ScreenReaderText",
                            "Time between the first circle's steps, from %1 to %2 milliseconds")}},
    ScrollBar{FIELD(ScrollBar2), IntervalBar({400, 312, 121, 16}, 6), &TForm1::ScrollBar2Change,
              //: Name of the scroll bar that sets the second circle's timer interval
              {TRANSLATABLE("ScreenReaderText", "Second circle's interval in milliseconds"),
               //: Description of the scroll bar that sets the second circle's timer interval; %1
               //: and %2 are its least and greatest position
               TRANSLATABLE("ScreenReaderText",
                            "Time between the second circle's steps, from %1 to %2 milliseconds")}},
    SpinEdit{FIELD(SpinEdit1), StepEdit({392, 128, 41, 22}, 7), &TForm1::SpinEdit1Change,
             //: Name of the spin edit under "Шаг по горизонтали" (Horizontal step), on the left
             {TRANSLATABLE("ScreenReaderText", "First circle's horizontal step"),
              StepDescription, &TForm1::Label1}},
    SpinEdit{FIELD(SpinEdit2), StepEdit({392, 184, 41, 22}, 8), &TForm1::SpinEdit2Change,
             //: Name of the spin edit under "Шаг по вертикали" (Vertical step), on the left
             {TRANSLATABLE("ScreenReaderText", "First circle's vertical step"),
              StepDescription, &TForm1::Label2}},
    SpinEdit{FIELD(SpinEdit3), StepEdit({480, 128, 41, 22}, 9), &TForm1::SpinEdit3Change,
             //: Name of the spin edit under "Шаг по горизонтали" (Horizontal step), on the right
             {TRANSLATABLE("ScreenReaderText", "Second circle's horizontal step"),
              StepDescription, &TForm1::Label1}},
    SpinEdit{FIELD(SpinEdit4), StepEdit({480, 184, 41, 22}, 10), &TForm1::SpinEdit4Change,
             //: Name of the spin edit under "Шаг по вертикали" (Vertical step), on the right
             {TRANSLATABLE("ScreenReaderText", "Second circle's vertical step"),
              StepDescription, &TForm1::Label2}},
    Timer{FIELD(Timer1), {.Enabled = false, .Interval = 10}, &TForm1::Timer1Timer},
    Timer{FIELD(Timer2), {.Enabled = false, .Interval = 10}, &TForm1::Timer2Timer},
};
// clang-format on

#undef FIELD

}  // namespace

constinit const TFormLayout<TForm1> Form1Layout{
    .Settings = {.Caption = "Движение", .Bounds = {237, 113, 548, 404}, .Color = clSkyBlue},
    .OnCreate = &TForm1::FormCreate,
    .Controls = Controls,
};
