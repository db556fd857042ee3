// Random operations of an accessibility client on a spin edit's text and value, with random
// offsets, texts and numbers, as Qt's AT-SPI bridge passes them on (cut and copy read the range
// into the clipboard, paste inserts it): the text must stay within the box's length limit, an
// edit must leave the text outside its range as it was, and a value set must land in the range.

#include <fuzzer/FuzzedDataProvider.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "OffscreenSpinEdit.h"

namespace {

TSpinEdit* edit = nullptr;

void Check(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// Offsets near the text, where the edges are, or anywhere at all.
int Offset(FuzzedDataProvider& data) {
  if (data.ConsumeBool()) {
    return data.ConsumeIntegral<int>();
  }
  return data.ConsumeIntegralInRange<int>(-3, static_cast<int>(edit->text().size()) + 3);
}

QString Text(FuzzedDataProvider& data) {
  return QString::fromStdString(data.ConsumeRandomLengthString(24));
}

// Whether offset splits a character of text in two, between the halves of a surrogate pair.
bool SplitsCharacter(const QString& text, int offset) {
  return offset > 0 && offset < text.size() && text[offset - 1].isHighSurrogate() &&
         text[offset].isLowSurrogate();
}

// Whether an edit of the part start..end of before left the rest as it was, the part read as the
// accessible text interface reads it: clamped to the text, -1 the end, reversed empty, and an end
// that falls inside a character taking in the whole character.
bool KeptOutside(const QString& before, const QString& after, int start, int end) {
  const auto length = static_cast<int>(before.size());
  int from = std::min(std::max(start, 0), length);
  int to = end == -1 ? length : std::max(from, std::min(std::max(end, 0), length));
  from -= SplitsCharacter(before, from) ? 1 : 0;
  to += SplitsCharacter(before, to) ? 1 : 0;
  return after.startsWith(before.left(from)) && after.endsWith(before.mid(to)) &&
         after.size() >= before.size() - (to - from);
}

void EditText(FuzzedDataProvider& data, QAccessibleInterface& accessible) {
  QAccessibleTextInterface& text = *accessible.textInterface();
  QAccessibleEditableTextInterface& editable = *accessible.editableTextInterface();
  const QString before = edit->text();
  const int start = Offset(data);
  const int end = data.ConsumeBool() ? -1 : Offset(data);
  switch (data.ConsumeIntegralInRange(0, 5)) {
    case 0:
      editable.deleteText(start, end);
      break;
    case 1:
      editable.insertText(start, Text(data));
      Check(KeptOutside(before, edit->text(), std::max(start, 0), std::max(start, 0)));
      return;
    case 2:
      editable.replaceText(start, end, Text(data));
      break;
    case 3:  // cut
      QGuiApplication::clipboard()->setText(text.text(start, end));
      editable.deleteText(start, end);
      break;
    case 4:  // copy
      QGuiApplication::clipboard()->setText(text.text(start, end));
      Check(edit->text() == before);
      return;
    default:  // paste
      editable.insertText(start, QGuiApplication::clipboard()->text());
      Check(KeptOutside(before, edit->text(), std::max(start, 0), std::max(start, 0)));
      return;
  }
  Check(KeptOutside(before, edit->text(), start, end));
}

void Navigate(FuzzedDataProvider& data, QAccessibleInterface& accessible) {
  QAccessibleTextInterface& text = *accessible.textInterface();
  const QString before = edit->text();
  const int start = Offset(data);
  const int end = Offset(data);
  int from = 0;
  int to = 0;
  switch (data.ConsumeIntegralInRange(0, 4)) {
    case 0:
      text.setSelection(0, start, end);
      text.selection(0, &from, &to);
      Check(0 <= from && from <= to && to <= before.size());
      break;
    case 1:
      text.setCursorPosition(start);
      Check(0 <= text.cursorPosition() && text.cursorPosition() <= before.size());
      break;
    case 2:
      Check(text.text(start, end).size() <= before.size());
      break;
    case 3:
      text.characterRect(start);
      text.attributes(start, &from, &to);
      break;
    default:
      text.scrollToSubstring(start, end);
      break;
  }
  Check(edit->text() == before);
}

// Any 64 bits as a number: NaNs, infinities and numbers far past any range among them.
void SetValue(FuzzedDataProvider& data, QAccessibleInterface& accessible) {
  const QString before = edit->text();
  const auto number = std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>());
  accessible.valueInterface()->setCurrentValue(number);
  if (std::isnan(number)) {
    Check(edit->text() == before);
  } else {
    Check(edit->Value() >= edit->MinValue() && edit->Value() <= edit->MaxValue());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  edit = &OffscreenSpinEdit(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  // A small limit, so that the inputs reach it.
  edit->setMaxLength(data.ConsumeIntegralInRange(1, 40));
  edit->setText(Text(data));  // also clears the undo history, which would grow without end
  QGuiApplication::clipboard()->setText(Text(data));
  QAccessibleInterface& accessible = *QAccessible::queryAccessibleInterface(edit);
  for (int operations = 0; operations < 32 && data.remaining_bytes() > 0; ++operations) {
    switch (data.ConsumeIntegralInRange(0, 2)) {
      case 0:
        EditText(data, accessible);
        break;
      case 1:
        Navigate(data, accessible);
        break;
      default:
        SetValue(data, accessible);
        break;
    }
    Check(edit->text().size() <= edit->maxLength());
  }
  // Left as found, so that an input frees what it allocated and the leak check need not run.
  edit->setText(QString());
  QGuiApplication::clipboard()->clear();
  return 0;
}
