#pragma once

// The text items assistive technology reads a text by: characters, words, sentences, lines,
// paragraphs. Qt's own answer, which every text interface inherits, never returns for a word,
// sentence or line at the end of the text, where a screen reader reading by words with the
// caret at the end asks; these answer at every offset, in time linear in the text.

#include <QAccessible>
#include <QString>

// Which item, counted from the one that holds the offset.
enum class TTextSide { Before, At, After };

// An item of a text, from Start up to End, and the text it covers.
struct TTextItem {
  QString Text;
  int Start;
  int End;
};

// The item of the given kind before, at or after offset. An offset of -1 is the end of the text,
// as the caret there is. The item at the end of the text is the last one, except for a
// character: there is none at the end. A box of one line is one line and one paragraph. Where
// there is no such item (before the first, after the last, or at an offset outside the text) the
// answer is empty, at the offset's nearer end of the text.
TTextItem TextItem(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                   TTextSide side);

// The same through the text interface's out-parameters.
QString TextItem(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                 TTextSide side, int* startOffset, int* endOffset);
