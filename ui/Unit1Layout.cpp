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

// The field and its name, which the control also takes.
#define FIELD(name) &TForm1::name, #name

// clang-format off
constinit const TControlEntry<TForm1> Controls[] = {
    Label{FIELD(Label1), {{400, 104, 121, 13}, "Шаг по горизонтали", LabelFont}},
    Label{FIELD(Label2), {{408, 160, 108, 13}, "Шаг по вертикали", LabelFont}},
    Button{FIELD(Button1), {{424, 32, 75, 25}, "Пуск", StartButtonFont, 0}, &TForm1::Button1Click},
    Button{FIELD(Button2), {{424, 72, 75, 25}, "Стоп", ButtonFont, 1}, &TForm1::Button2Click},
    Panel{FIELD(Panel1), {{16, 16, 369, 321}, clAqua, 2}},
    Shape{FIELD(Shape1), &TForm1::Panel1, {{160, 168, 49, 33}, clFuchsia}},
    Shape{FIELD(Shape2), &TForm1::Panel1, {{88, 128, 49, 33}, clBlue}},
    Button{FIELD(Button3), {{424, 232, 75, 25}, "Пуск", ButtonFont, 3}, &TForm1::Button3Click},
    Button{FIELD(Button4), {{424, 272, 75, 25}, "Стоп", ButtonFont, 4}, &TForm1::Button4Click},
    ScrollBar{FIELD(ScrollBar1), IntervalBar({400, 8, 121, 16}, 5), &TForm1::ScrollBar1Change},
    ScrollBar{FIELD(ScrollBar2), IntervalBar({400, 312, 121, 16}, 6), &TForm1::ScrollBar2Change},
    SpinEdit{FIELD(SpinEdit1), StepEdit({392, 128, 41, 22}, 7), &TForm1::SpinEdit1Change},
    SpinEdit{FIELD(SpinEdit2), StepEdit({392, 184, 41, 22}, 8), &TForm1::SpinEdit2Change},
    SpinEdit{FIELD(SpinEdit3), StepEdit({480, 128, 41, 22}, 9), &TForm1::SpinEdit3Change},
    SpinEdit{FIELD(SpinEdit4), StepEdit({480, 184, 41, 22}, 10), &TForm1::SpinEdit4Change},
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
