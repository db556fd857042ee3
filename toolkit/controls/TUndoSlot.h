#pragma once

#include <QString>
#include <optional>

// The classic edit box's one level of undo: the text before the last change the user made in the
// box. Undoing is itself such a change, so that undoing again redoes; a change the user did not
// make (the program's own rewrite) leaves nothing to undo.
class TUndoSlot {
 public:
  explicit TUndoSlot(QString text) : shown_(std::move(text)) {}

  void Changed(const QString& text, bool byUser) {
    before_ = byUser ? std::optional(shown_) : std::nullopt;
    shown_ = text;
  }
  const std::optional<QString>& Before() const { return before_; }

 private:
  QString shown_;
  std::optional<QString> before_;
};
