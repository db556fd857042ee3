/*
 * A label that sizes itself to its caption: a new caption, font or scale ends in AdjustSize.
 */
#include "TLabel.h"

#include "Scaling.h"

TLabel::TLabel(QWidget* parent, const TSettings& settings)
    : QLabel(parent), TWinControl(this), font_(settings.Font), designed_(settings.Bounds) {
  SetTabStop(false);
  SetBoundsRect(settings.Bounds);
  // The font goes first, so that the text is measured once, in it.
  ApplyFont(*this, font_, QPalette::WindowText);
  SetCaption(settings.Caption);
}

void TLabel::SetCaption(std::string_view caption) {
  setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  AdjustSize();
}

void TLabel::SetFont(const TFont& font) {
  font_ = font;
  ApplyFont(*this, font_, QPalette::WindowText);
  AdjustSize();
}

void TLabel::ChangeScale(int m, int d, int screenDpi) {
  TControl::ChangeScale(m, d, screenDpi);
  // Scaled before SetFont, whose AdjustSize reads the new designed width.
  designed_ = ScaledBounds(designed_, m, d);
  SetFont(ScaledFont(font_, m, d, screenDpi));
}

void TLabel::AdjustSize() {
  // font_ keeps the font as set and only the widget gets the fitted one, so each caption is fitted
  // afresh.
  setFont(FittingFont(font_, text(), designed_.Width));
  resize(sizeHint());
}
