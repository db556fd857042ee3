/*
 * Passes the window's events on to the timers and the shared Steps, and gives the motion code its
 * way to the shapes. Each timer handler hands Steps and the form itself to a motion function,
 * which works on the controls through the overrides at the end. Buttons and scroll bars touch only
 * the timers, spin edits only Steps.
 */
#include "Unit1.h"

#include <cstdlib>

TForm1* Form1 = nullptr;
motion::TSteps Steps;

TForm1::TForm1() {
  LoadLayout(*this, Form1Layout);
}

void TForm1::Timer1Timer(TObject* /*Sender*/) {
  motion::TickShape1(Steps, *this);
}

void TForm1::FormCreate(TObject* /*Sender*/) {
  motion::InitialiseSteps(Steps);
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  Timer1->SetEnabled(true);
}

void TForm1::Button2Click(TObject* /*Sender*/) {
  Timer1->SetEnabled(false);
}

void TForm1::Timer2Timer(TObject* /*Sender*/) {
  motion::TickShape2(Steps, *this);
}

void TForm1::Button3Click(TObject* /*Sender*/) {
  Timer2->SetEnabled(true);
}

void TForm1::Button4Click(TObject* /*Sender*/) {
  Timer2->SetEnabled(false);
}

// A scroll bar's position stays in its range, which the layout makes intervals a timer runs at.
void TForm1::ScrollBar1Change(TObject* /*Sender*/) {
  // Each new position restarts a running timer's countdown, so a bar moved more often than the
  // interval holds the ticks back.
  Timer1->SetInterval(static_cast<std::uint32_t>(ScrollBar1->Position()));
}

void TForm1::ScrollBar2Change(TObject* /*Sender*/) {
  Timer2->SetInterval(static_cast<std::uint32_t>(ScrollBar2->Position()));
}

void TForm1::SpinEdit1Change(TObject* /*Sender*/) {
  // Replaces the whole step, sign included, so a direction reversed at the field's edge gives way
  // to the spin edit's value.
  Steps.StepX1 = SpinEdit1->Value();
}

void TForm1::SpinEdit2Change(TObject* /*Sender*/) {
  Steps.StepY1 = SpinEdit2->Value();
}

void TForm1::SpinEdit3Change(TObject* /*Sender*/) {
  Steps.StepX2 = SpinEdit3->Value();
}

void TForm1::SpinEdit4Change(TObject* /*Sender*/) {
  Steps.StepY2 = SpinEdit4->Value();
}

// The switch has no default, so a compiler can warn of an enumerator left without a case.
TShape& TForm1::ShapeOf(motion::TShapeId shape) const {
  switch (shape) {
    case motion::TShapeId::Shape1:
      return *Shape1;
    case motion::TShapeId::Shape2:
      return *Shape2;
  }
  std::abort();  // not a shape of this window
}

TBounds TForm1::FieldBounds() const {
  return Panel1->BoundsRect();
}

TBounds TForm1::Bounds(motion::TShapeId shape) const {
  return ShapeOf(shape).BoundsRect();
}

void TForm1::SetLeft(motion::TShapeId shape, std::int32_t left) {
  ShapeOf(shape).SetLeft(left);
}

void TForm1::SetTop(motion::TShapeId shape, std::int32_t top) {
  ShapeOf(shape).SetTop(top);
}

void TForm1::SetBrushColor(motion::TShapeId shape, TColor color) {
  ShapeOf(shape).Brush().SetColor(color);
}
