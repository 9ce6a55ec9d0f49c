#pragma once

#include <QList>
#include <QStringView>
#include <optional>

#include "engine/MatchedWords.h"

// A verse hidden for reciting it from memory, shown again word by word: how many of its words
// are shown, from its first.
class VerseReveal {
  public:
    // Hides the words (as wordSpans reads them) of `verse` in the pane text `shown` again: of
    // all of `shown` when it does not hold the verse, so that its reference stays in sight.
    void hide(QStringView shown, QStringView verse);
    // One word more shown; false when every word already was.
    bool revealNext();
    void revealAll();

    bool wholeShown() const { return shown_ >= words_.size(); }
    // The word shown last; none before the first.
    std::optional<TextSpan> lastShown() const;
    // The words still hidden, in order.
    QList<TextSpan> hiddenWords() const { return words_.mid(shown_); }

  private:
    QList<TextSpan> words_;
    qsizetype shown_ = 0;
};
