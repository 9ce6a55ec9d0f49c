/*
 * Tracks how many of a hidden verse's word spans are shown, counting from its first word.
 */
#include "engine/VerseReveal.h"

#include <algorithm>

void VerseReveal::hide(QStringView shown, QStringView verse) {
    // An empty verse, or one that shown lacks, gives -1, and then shown's own words are hidden.
    const qsizetype at = verse.isEmpty() ? -1 : shown.indexOf(verse);
    words_ = wordSpans(at < 0 ? shown : verse);
    for (TextSpan& word : words_)
        word.start += std::max<qsizetype>(at, 0);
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
