#pragma once

// The program's only window, "Движение": a field (Panel1) in which two circles (Shape1, Shape2)
// move, each driven by a timer of its own (Timer1, Timer2), with, on the right, the first
// circle's timer controls (ScrollBar1 for the interval, Button1 "Пуск", Button2 "Стоп"), the
// steps (SpinEdit1 and SpinEdit2 for Shape1's horizontal and vertical step, SpinEdit3 and
// SpinEdit4 for Shape2's) and the second circle's timer controls (Button3, Button4, ScrollBar2).
//
// The window is built from Form1Layout (Unit1Layout.cpp), one row per control with what a screen
// reader says of it; FormCreate then sets the steps. The handlers below do one thing each:
// buttons enable and disable the timers, scroll bars set the intervals, spin edits set the
// steps, and each tick runs the rules of motion for one circle.
//
// The road of one tick: Button1Click enables Timer1; every Interval milliseconds the event loop
// delivers a tick to Timer1Timer, which has motion::TickShape1 move Shape1 through the four window
// operations this class provides (read bounds, set Left, set Top, set a brush colour), reverse
// its steps at the field's edges, and couple the two circles; Panel1 repaints the areas the shape
// left and covers.

#include "Layout.h"
#include "Motion.h"

class TForm1 : public TForm, private motion::TWindow {
 public:
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TPanel* Panel1 = nullptr;
  TShape* Shape1 = nullptr;
  TTimer* Timer1 = nullptr;
  TShape* Shape2 = nullptr;
  TTimer* Timer2 = nullptr;
  TButton* Button3 = nullptr;
  TButton* Button4 = nullptr;
  TScrollBar* ScrollBar1 = nullptr;
  TScrollBar* ScrollBar2 = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  TSpinEdit* SpinEdit2 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TSpinEdit* SpinEdit3 = nullptr;
  TSpinEdit* SpinEdit4 = nullptr;

  void Timer1Timer(TObject* Sender);
  void FormCreate(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Timer2Timer(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button4Click(TObject* Sender);
  void ScrollBar1Change(TObject* Sender);
  void ScrollBar2Change(TObject* Sender);
  void SpinEdit1Change(TObject* Sender);
  void SpinEdit2Change(TObject* Sender);
  void SpinEdit3Change(TObject* Sender);
  void SpinEdit4Change(TObject* Sender);

  TForm1();

 private:
  TShape& ShapeOf(motion::TShapeId shape) const;
  TBounds FieldBounds() const override;
  TBounds Bounds(motion::TShapeId shape) const override;
  void SetLeft(motion::TShapeId shape, std::int32_t left) override;
  void SetTop(motion::TShapeId shape, std::int32_t top) override;
  void SetBrushColor(motion::TShapeId shape, TColor color) override;
};

extern const TFormLayout<TForm1> Form1Layout;

// The one window and the one set of steps, for the life of the program.
extern TForm1* Form1;
extern motion::TSteps Steps;
