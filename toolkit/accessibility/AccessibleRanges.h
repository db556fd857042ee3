#pragma once

// What assistive technology asks of a control's text and value, taken as the control can take
// it. Any client on the accessibility bus may send any offsets and any number; none of them may
// corrupt a control or leave its range.

#include <QStringView>
#include <QVariant>
#include <optional>

// A part of a text from Start up to End, 0 <= Start <= End <= the text's length.
struct TTextRange {
  int Start;
  int End;
  int Length() const { return End - Start; }
};

// The offsets a client sent, clamped to a text of the given length: an end of -1 is the end of
// the text, as AT-SPI has it; a reversed range is empty, at its start: deleting it changes
// nothing, and text replacing it is inserted there.
TTextRange ClampedRange(int startOffset, int endOffset, int textLength);

// The range widened to whole characters where an end falls between the two halves of a
// character beyond 16 bits, so that no edit leaves half of one in the text.
TTextRange WholeCharacters(TTextRange range, QStringView text);

// A value a client asks for, as a whole number within min..max: rounded half away from zero,
// beyond the range at its nearer end; nothing for a value that is no number at all.
std::optional<int> ValueWithin(const QVariant& value, int min, int max);
