#include "controls/TLabel.h"

#include "controls/TWinControl.h"
#include "graphics/Scaling.h"

TLabel::TLabel(QWidget* parent, const TSettings& settings)
    : QLabel(parent), TWinControl(this), font_(settings.Font), designed_(settings.Bounds) {
  SetTabStop(false);
  SetBoundsRect(settings.Bounds);
  SetCaption(settings.Caption);
}

void TLabel::SetCaption(std::string_view caption) {
  const QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
  // The font goes first, so that the text is measured once, in it.
  ApplyCaptionFont(text);
  setText(text);
  AdjustSize();
}

void TLabel::SetFont(const TFont& font) {
  font_ = font;
  ApplyCaptionFont(text());
  AdjustSize();
}

void TLabel::ChangeScale(int m, int d, int screenDpi) {
  TControl::ChangeScale(m, d, screenDpi);
  designed_ = ScaledBounds(designed_, m, d);
  SetFont(ScaledFont(font_, m, d, screenDpi));
}

// The font's colour, in the face that keeps the caption within the width it was designed in.
void TLabel::ApplyCaptionFont(const QString& caption) {
  ApplyFont(*this, FittingFont(font_, caption, designed_.Width), font_, QPalette::WindowText);
}

void TLabel::AdjustSize() {
  resize(sizeHint());
}
