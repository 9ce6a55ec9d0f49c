#pragma once

#include <QList>
#include <QStringList>
#include <QStringView>

// Where a search match stands in the verse text shown: the record's searched text runs from
// the matched word to the verse's end in the clean script, and the verse pane shows the full
// script, which adds vowels and marks (pause marks stand as words of their own) and in a few
// places splits or spells a word otherwise.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The spans of `verse` that hold the `words` words beginning `fromMatch`, aligned from the
// verse's end. Empty when nothing aligns.
QList<TextSpan> matchedWordSpans(QStringView verse, QStringView fromMatch, int words);

// The spans of `text` whose words begin with one of `wanted` (folded), read through `fold` as an
// explanation search reads them; each span runs to the end of the last word the match reaches.
// At most `most` spans, the first ones, when `most` is not negative.
QList<TextSpan> wordStartSpans(QStringView text, const QStringList& wanted,
                               QString (*fold)(QStringView), qsizetype most = -1);

// The words of a text with their places: runs between blanks that hold a letter, so that a
// pause mark standing alone is no word.
QList<TextSpan> wordSpans(QStringView text);

// How many words a text holds: runs between blanks with a letter, so that a pause mark standing
// alone is no word.
int wordCount(QStringView text);
