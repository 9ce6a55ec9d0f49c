/*
 * Uncovers a verse word by word: hide splits the text into word spans and sets none shown, and
 * revealNext and revealAll raise the count.
 */
#include "VerseReveal.h"

void VerseReveal::hide(QStringView text) {
    words_ = wordSpans(text);
    shown_ = 0;
}

bool VerseReveal::revealNext() {
    if (wholeShown())
        return false;
    ++shown_;
    return true;
}

void VerseReveal::revealAll() {
    shown_ = words_.size();
}

std::optional<TextSpan> VerseReveal::lastShown() const {
    if (shown_ == 0)
        return std::nullopt;
    return words_[shown_ - 1];
}
