#pragma once

#include <QWidget>

#include "TBounds.h"
#include "controls/TControl.h"

// A control that is a window of its own (a Qt widget), and so can take the focus.
class TWinControl : public TControl {
 public:
  explicit TWinControl(QWidget* widget) : widget_(*widget) {}

  TBounds BoundsRect() const override;
  void SetBoundsRect(const TBounds& bounds) override;

  int TabOrder() const { return tabOrder_; }
  bool TabStop() const { return tabStop_; }
  void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }
  void SetTabStop(bool tabStop);

  QWidget& Widget() const { return widget_; }

 protected:
  ~TWinControl() = default;

 private:
  QWidget& widget_;
  int tabOrder_ = -1;
  bool tabStop_ = true;
};
