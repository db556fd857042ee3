#include "TLabel.h"

#include "Scaling.h"

TLabel::TLabel(QWidget* parent, const TSettings& settings) : QLabel(parent), TWinControl(this) {
  SetTabStop(false);
  SetBoundsRect(settings.Bounds);
  SetCaption(settings.Caption);
  SetFont(settings.Font);
}

void TLabel::SetCaption(std::string_view caption) {
  setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  AdjustSize();
}

void TLabel::SetFont(const TFont& font) {
  font_ = font;
  setFont(ToQFont(font));
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, ToQColor(font.Color));
  setPalette(palette);
  AdjustSize();
}

void TLabel::ChangeScale(int m, int d, int screenDpi) {
  TControl::ChangeScale(m, d, screenDpi);
  SetFont(ScaledFont(font_, m, d, screenDpi));
}

void TLabel::AdjustSize() {
  resize(sizeHint());
}
