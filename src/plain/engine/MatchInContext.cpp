/*
 * Cuts a window of whole blank-separated words around a match, walking outward word by word, then
 * trims it and marks each cut side with an ellipsis.
 */
#include "engine/MatchInContext.h"

#include <algorithm>

namespace {

bool onlyBlanks(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

// Where the `words` words before `from` begin.
qsizetype wordsBefore(QStringView text, qsizetype from, int words) {
    for (int word = 0; word < words && from > 0; ++word) {
        while (from > 0 && text[from - 1] == u' ')
            --from;
        while (from > 0 && text[from - 1] != u' ')
            --from;
    }
    // With only blanks before the point reached, the window starts at 0, so no leading ellipsis
    // appears.
    return onlyBlanks(text.first(from)) ? 0 : from;
}

// Where the `words` words after `to` end.
qsizetype wordsAfter(QStringView text, qsizetype to, int words) {
    for (int word = 0; word < words && to < text.size(); ++word) {
        while (to < text.size() && text[to] == u' ')
            ++to;
        while (to < text.size() && text[to] != u' ')
            ++to;
    }
    return onlyBlanks(text.sliced(to)) ? text.size() : to;
}

}  // namespace

// For "a b c d e", the match "c" (start 4, length 1) and around 1: from is 2, to is 7, giving "… b
// c d …".
QString matchInContext(QStringView text, TextSpan match, int around) {
    const qsizetype from =
        wordsBefore(text, std::clamp<qsizetype>(match.start, 0, text.size()), around);
    const qsizetype to = wordsAfter(
        text, std::clamp<qsizetype>(match.start + match.length, from, text.size()), around);
    QString shown;
    if (from > 0)
        shown += u"\u2026 ";
    shown += text.sliced(from, to - from).trimmed();
    if (to < text.size())
        shown += u" \u2026";
    return shown;
}
