/*
 * Serves a spin edit's value and text from the widget itself, so that a client sees what the box
 * holds at that moment. Offsets for reading, selecting, moving the cursor and editing pass through
 * Range, and the three edits all end in replaceText, which alone applies the length limit to them.
 * Character extents are the one thing kept between calls: characterRect takes them from Measured,
 * which refreshes them when the box has changed.
 */
#include "accessibility/AccessibleSpinEdit.h"

#include <QFontMetricsF>
#include <algorithm>

#include "accessibility/AccessibleProperties.h"
#include "accessibility/AccessibleRanges.h"
#include "accessibility/AccessibleText.h"
#include "controls/TSpinEdit.h"

AccessibleSpinEdit::AccessibleSpinEdit(TSpinEdit* edit)
    : QAccessibleWidget(edit, QAccessible::SpinBox) {}

TSpinEdit& AccessibleSpinEdit::Edit() const {
  // Sound because the constructor accepts nothing but a TSpinEdit.
  return static_cast<TSpinEdit&>(*widget());
}

// Each interface is a separate base at its own address within the object, so each needs its own
// cast before the type is lost in the untyped pointer.
void* AccessibleSpinEdit::interface_cast(QAccessible::InterfaceType type) {
  switch (type) {
    case QAccessible::ValueInterface:
      return static_cast<QAccessibleValueInterface*>(this);
    case QAccessible::TextInterface:
      return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
      return static_cast<QAccessibleEditableTextInterface*>(this);
    default:
      return QAccessibleWidget::interface_cast(type);
  }
}

QString AccessibleSpinEdit::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) {
    // The text as it stands in the box, where currentValue gives the number read from it.
    return Edit().text();
  }
  return QAccessibleWidget::text(type);
}

void AccessibleSpinEdit::setText(QAccessible::Text type, const QString& text) {
  if (type == QAccessible::Value) {
    Edit().setText(text);
    return;
  }
  QAccessibleWidget::setText(type, text);
}

QAccessible::State AccessibleSpinEdit::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.selectableText = true;
  return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleSpinEdit::relations(
    QAccessible::Relation match) const {
  auto result = QAccessibleWidget::relations(match);
  // The other end of the relation AccessibleCaption reports; both ask AccessibleLabel, so they
  // agree on which label belongs to the box.
  if (QWidget* label = AccessibleLabel(*widget()); label && (match & QAccessible::Label)) {
    result.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
  }
  return result;
}

QVariant AccessibleSpinEdit::currentValue() const {
  return Edit().Value();
}

void AccessibleSpinEdit::setCurrentValue(const QVariant& value) {
  if (const auto number = ValueWithin(value, Edit().MinValue(), Edit().MaxValue())) {
    Edit().SetValue(*number);
  }
}

QVariant AccessibleSpinEdit::maximumValue() const {
  return Edit().MaxValue();
}

QVariant AccessibleSpinEdit::minimumValue() const {
  return Edit().MinValue();
}

QVariant AccessibleSpinEdit::minimumStepSize() const {
  return Edit().Increment();
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): Qt's signature
void AccessibleSpinEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
  // The box has at most one selection, at index 0; any other index, or no selection, leaves both
  // offsets at 0.
  if (selectionIndex == 0 && Edit().hasSelectedText()) {
    *startOffset = Edit().selectionStart();
    *endOffset = Edit().selectionEnd();
  }
}

int AccessibleSpinEdit::selectionCount() const {
  return Edit().hasSelectedText() ? 1 : 0;
}

void AccessibleSpinEdit::addSelection(int startOffset, int endOffset) {
  // With room for one selection only, adding one replaces the one there.
  setSelection(0, startOffset, endOffset);
}

void AccessibleSpinEdit::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) {
    Edit().deselect();
  }
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): Qt's signature
void AccessibleSpinEdit::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) {
    const TTextRange range = Range(startOffset, endOffset);
    // QLineEdit takes a start and a length, not an end: offsets 2 and 5 are passed as 2 and 3.
    Edit().setSelection(range.Start, range.Length());
  }
}

int AccessibleSpinEdit::cursorPosition() const {
  return Edit().cursorPosition();
}

void AccessibleSpinEdit::setCursorPosition(int position) {
  // Only the start is used, so -1 goes to 0 and not to the end, and a place inside a surrogate
  // pair moves back before it.
  Edit().setCursorPosition(Range(position, position).Start);
}

QString AccessibleSpinEdit::text(int startOffset, int endOffset) const {
  const TTextRange range = Range(startOffset, endOffset);
  // For the text 12345, offsets 1 and -1 become the range 1..5 and return 2345.
  return Edit().text().mid(range.Start, range.Length());
}

// Counts 16-bit units, as the offsets do: a character beyond 16 bits counts as two.
int AccessibleSpinEdit::characterCount() const {
  return static_cast<int>(Edit().text().size());
}

QString AccessibleSpinEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  return TextItem(Edit().text(), offset, boundaryType, TTextSide::Before, startOffset, endOffset);
}

QString AccessibleSpinEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  return TextItem(Edit().text(), offset, boundaryType, TTextSide::At, startOffset, endOffset);
}

QString AccessibleSpinEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
  return TextItem(Edit().text(), offset, boundaryType, TTextSide::After, startOffset, endOffset);
}

// The offset is checked before anything is measured.
QRect AccessibleSpinEdit::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount()) {
    return {};
  }
  const TMeasure& measured = Measured();
  // Lefts has one entry more than the text has characters, so at + 1 exists for the last character
  // too and gives its right edge.
  const auto at = static_cast<std::size_t>(offset);
  return {Edit().mapToGlobal(QPoint(measured.Lefts[at], measured.Top)),
          QSize(measured.Lefts[at + 1] - measured.Lefts[at], measured.Height)};
}

// Measured from the cursor, the one place in the text that QLineEdit tells, character by
// character in one pass; again only once the text, its font, the cursor or the box has changed,
// which is when the box scrolls its text.
const AccessibleSpinEdit::TMeasure& AccessibleSpinEdit::Measured() const {
  const QString text = Edit().text();
  const QFont font = Edit().font();
  const int cursor = Edit().cursorPosition();
  const QSize size = Edit().size();
  // The stored cursor starts at -1, which no box reports, so the first call always measures. The
  // cheap comparisons come first.
  if (cursor == measured_.Cursor && size == measured_.Size && text == measured_.Text &&
      font == measured_.Font) {
    return measured_;
  }
  const QFontMetricsF metrics(font);
  // Entry i is the width of the text before character i, hence the leading 0 and the extra entry.
  std::vector<qreal> advances{0};
  advances.reserve(static_cast<std::size_t>(text.size()) + 1);
  for (const QChar character : text) {
    advances.push_back(advances.back() + metrics.horizontalAdvance(character));
  }
  const QRect caret = Edit().inputMethodQuery(Qt::ImCursorRectangle).toRect();
  // Where the text would begin in box coordinates; negative once it has scrolled left. With
  // advances 0, 7, 14, 21, the cursor at 2 and the caret's centre at 20, the origin is 6 and the
  // lefts are 6, 13, 20, 27.
  const qreal origin = caret.center().x() - advances[static_cast<std::size_t>(cursor)];
  measured_ = {text, font, cursor, size, {}, caret.top(), caret.height()};
  measured_.Lefts.reserve(advances.size());
  for (const qreal advance : advances) {
    // Rounded only after the sum, so that rounding errors do not add up along the text, and
    // neighbouring characters share an edge without a gap.
    measured_.Lefts.push_back(qRound(origin + advance));
  }
  return measured_;
}

int AccessibleSpinEdit::offsetAtPoint(const QPoint& point) const {
  return Edit().cursorPositionAt(Edit().mapFromGlobal(point));
}

void AccessibleSpinEdit::scrollToSubstring(int startIndex, int endIndex) {
  // QLineEdit keeps its cursor in view, so moving it to the start of the range scrolls there; the
  // end has no effect.
  Edit().setCursorPosition(Range(startIndex, endIndex).Start);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): Qt's signature
QString AccessibleSpinEdit::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  // The whole text is reported as a single run without attributes.
  return {};
}

void AccessibleSpinEdit::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, {});
}

// A place, not a range: -1 is before the start like any other offset there.
void AccessibleSpinEdit::insertText(int offset, const QString& text) {
  // Reduced to its start before it is passed on: replaceText would take -1 twice as the whole
  // text, and a place inside a surrogate pair as the pair, and overwrite them.
  const int at = Range(offset, offset).Start;
  replaceText(at, at, text);
}

// Like pasted text, text put in by assistive technology is not filtered; what would take the
// text past the box's length limit is left out, as QLineEdit leaves out typing past it, rather
// than cut from the end of the text, which lies outside the range; and never half a character.
void AccessibleSpinEdit::replaceText(int startOffset, int endOffset, const QString& text) {
  QString replaced = Edit().text();
  const TTextRange range = Range(startOffset, endOffset);
  // What is kept outside the range counts against the limit first. With a limit of 5, replacing
  // 1..2 of 1234 by 789 keeps 3 characters, leaves room for 2, and gives 17834.
  qsizetype room = std::clamp<qsizetype>(Edit().maxLength() - (replaced.size() - range.Length()), 0,
                                         text.size());
  if (room > 0 && room < text.size() && text.at(room - 1).isHighSurrogate()) {
    --room;  // not half a character
  }
  replaced.replace(range.Start, range.Length(), text.left(room));
  Edit().setText(replaced);
}

// Clamping comes first, and both steps must see the same text, so it is fetched once.
TTextRange AccessibleSpinEdit::Range(int startOffset, int endOffset) const {
  const QString text = Edit().text();
  return WholeCharacters(ClampedRange(startOffset, endOffset, static_cast<int>(text.size())), text);
}
