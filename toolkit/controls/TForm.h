#pragma once

#include <QScrollArea>
#include <QWidget>
#include <string_view>
#include <vector>

#include "controls/TControl.h"
#include "graphics/Graphics.h"

// A top-level window whose client area scrolls: controls keep their places and sizes whatever
// the window's size, and a scroll bar shows on an axis only while the client area is smaller
// than the controls' extent. Bounds are the outer ones, frame included; once the window system
// tells the frame's extent, the client area is sized so that the outer size is the one asked
// for.
class TForm : public QScrollArea {
 public:
  struct TSettings {
    std::string_view Caption;
    TBounds Bounds;  // outer, on the screen
    TColor Color = clBtnFace;
    TFont Font = {};
    int PixelsPerInch = 96;  // the screen the layout was made on
    int TextHeight = 13;     // the window font's text height on that screen
  };

  TForm();

  // The parent of the form's controls.
  QWidget& ClientArea() const { return *clientArea_; }

  void Show();

  // Loading, as LoadLayout does it from data: the form's own settings, then each control
  // (registered here as it is made), then Loaded, which scales and chains the tab order.
  void ApplySettings(const TSettings& settings);
  void AddControl(TControl& control) { controls_.push_back(&control); }
  void Loaded();

 protected:
  bool event(QEvent* event) override;

 private:
  void ScaleControls();
  void ChainTabOrder() const;
  void SizeClientAreaToControls();
  void FitOuterSizeToFrame();

  QWidget* clientArea_;
  TFont font_;
  TBounds outerBounds_;
  int designedDpi_ = 96;
  int designedTextHeight_ = 13;
  int screenDpi_ = 96;
  bool outerSizeFitted_ = false;
  std::vector<TControl*> controls_;
};
