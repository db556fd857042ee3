/*
 * Finds the text item before, at or after an offset. ItemStarts turns the text into a rising list
 * of item starts closed by the text's length, so item i runs from entry i up to entry i + 1.
 * TextItem searches that list for the offset, steps by one for the side asked, and cuts the item
 * out of the text. The list is rebuilt on each call, and nothing is kept between calls.
 */
#include "accessibility/AccessibleText.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace {

// Where the items of the given kind begin, then the text's end: one walk through the text.
std::vector<int> ItemStarts(const QString& text, QAccessible::TextBoundaryType boundary) {
  const int length = static_cast<int>(text.size());
  std::vector<int> starts{0};
  QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
  switch (boundary) {
    case QAccessible::CharBoundary:
      type = QTextBoundaryFinder::Grapheme;
      break;
    case QAccessible::WordBoundary:
      type = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
      type = QTextBoundaryFinder::Sentence;
      break;
    default:  // lines, paragraphs and the whole text: all of a box of one line
      if (length > 0) {
        starts.push_back(length);
      }
      return starts;
  }
  QTextBoundaryFinder finder(type, text);
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at <= length;
       at = finder.toNextBoundary()) {
    // Keeps the list strictly rising, so that no item is empty and the search has one answer.
    if (at > starts.back()) {
      starts.push_back(static_cast<int>(at));
    }
  }
  if (length > starts.back()) {
    starts.push_back(length);
  }
  return starts;
}

}  // namespace

TTextItem TextItem(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                   TTextSide side) {
  const int length = static_cast<int>(text.size());
  const int position = offset == -1 ? length : offset;
  if (position < 0 || position > length) {
    const int nearer = std::clamp(position, 0, length);
    return {QString(), nearer, nearer};
  }
  const std::vector<int> starts = ItemStarts(text, boundary);
  const auto count = static_cast<int>(starts.size()) - 1;
  // The item holding position; at the end of the text, one past the last.
  auto at =
      static_cast<int>(std::upper_bound(starts.begin(), starts.end(), position) - starts.begin()) -
      1;
  // In "ab cd" the word starts are 0, 2, 3, 5 and count is 3. Offset 5 gives at = 3, which steps
  // back to 2, the item "cd" from 3 to 5; Before then gives the space from 2 to 3. An empty text
  // has count 0 and ends in the empty answer below.
  if (at == count && boundary != QAccessible::CharBoundary && count > 0) {
    at = count - 1;
  }
  const int wanted = side == TTextSide::Before ? at - 1 : side == TTextSide::After ? at + 1 : at;
  if (wanted < 0 || wanted >= count) {
    const int nearer = wanted < 0 ? 0 : length;
    return {QString(), nearer, nearer};
  }
  const int start = starts[static_cast<std::size_t>(wanted)];
  const int end = starts[static_cast<std::size_t>(wanted) + 1];
  return {text.mid(start, end - start), start, end};
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): Qt's out-parameters
QString TextItem(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                 TTextSide side, int* startOffset, int* endOffset) {
  TTextItem item = TextItem(text, offset, boundary, side);
  *startOffset = item.Start;
  *endOffset = item.End;
  return std::move(item.Text);
}
