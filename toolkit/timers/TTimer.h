#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

#include "core/TNotifyEvent.h"

class TTimerClock;

// A timer that calls OnTimer every Interval milliseconds on the GUI thread, through the event
// loop. Setting Enabled or Interval to the value it has does nothing; any real change stops the
// timer and, if it is enabled, has a non-zero interval and a handler, starts it afresh, so the
// countdown restarts. Elapsed periods that a busy loop missed give one tick, not a burst, and a
// nested event loop inside OnTimer does not re-enter it. When the system cannot give a timer,
// starting raises EOutOfResources("Not enough timers available") and the timer stays enabled but
// silent until it is next changed.
class TTimer : public QObject {
 public:
  struct TSettings {
    bool Enabled = true;
    std::uint32_t Interval = 1000;
  };

  TTimer(QObject* owner, const TSettings& settings);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  std::uint32_t Interval() const { return interval_; }
  void SetInterval(std::uint32_t interval);
  void SetOnTimer(TNotifyEvent handler);

  // Whether the system clock behind the timer is running.
  bool Running() const;

 private:
  void UpdateTimer();
  void Tick();

  bool enabled_;
  std::uint32_t interval_;
  TNotifyEvent onTimer_;
  std::unique_ptr<TTimerClock> clock_;
  bool ticking_ = false;
};
