#pragma once

#include <QLabel>
#include <string_view>

#include "controls/TControl.h"
#include "controls/TWinControl.h"
#include "graphics/Graphics.h"

// A caption that sizes itself to its text in its own font, keeping its left edge. Where the
// font's substitute draws the text wider than the box it was designed in, the label takes the
// substitute's condensed face.
class TLabel : public QLabel, public TWinControl {
 public:
  struct TSettings {
    TBounds Bounds;
    std::string_view Caption;
    TFont Font;
  };

  TLabel(QWidget* parent, const TSettings& settings);

  void ChangeScale(int m, int d, int screenDpi) override;

 private:
  void SetCaption(std::string_view caption);
  void SetFont(const TFont& font);
  void ApplyCaptionFont(const QString& caption);
  void AdjustSize();

  TFont font_;
  TBounds designed_;
};
