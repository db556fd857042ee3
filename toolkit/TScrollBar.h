#pragma once

#include <QScrollBar>

#include "TControl.h"
#include "TNotifyEvent.h"

// A horizontal scroll bar whose Position stays within Min..Max. It takes the focus like the
// classic control and answers the keys as it does: Left and Up step back, Right and Down step
// on, Page Up and Page Down move by LargeChange, Home and End go to Min and Max. OnChange follows
// every change of Position and nothing else. A press's auto-repeat ends with the press: when a
// modal window opens over the bar, the press ends there. A focused bar shows the classic dotted
// focus rectangle on its thumb.
class TScrollBar : public QScrollBar, public TWinControl {
 public:
  struct TSettings {
    TBounds Bounds;
    int Min = 0;
    int Max = 100;
    int Position = 0;
    int SmallChange = 1;
    int LargeChange = 1;
    int TabOrder = -1;
  };

  TScrollBar(QWidget* parent, const TSettings& settings);

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }
  void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void EndPress();

  TNotifyEvent onChange_;
};
