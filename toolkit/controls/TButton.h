/*
 * Joins a Qt push button with the toolkit's own control interface, so that a form can place, scale
 * and order it while Qt draws it and handles its input.
 */
#pragma once

#include <QPushButton>
#include <string_view>

#include "controls/TControl.h"
#include "controls/TWinControl.h"
#include "core/TNotifyEvent.h"
#include "graphics/Graphics.h"

class TButton : public QPushButton, public TWinControl {
 public:
  struct TSettings {
    TBounds Bounds;
    std::string_view Caption;
    TFont Font;
    int TabOrder = -1;
  };

  TButton(QWidget* parent, const TSettings& settings);

  void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

  void ChangeScale(int m, int d, int screenDpi) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetCaption(std::string_view caption);
  void SetFont(const TFont& font);

  /* Kept unconverted, since ChangeScale derives the next font from it. */
  TFont font_;
  TNotifyEvent onClick_;
};
