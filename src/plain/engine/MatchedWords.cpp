#include "engine/MatchedWords.h"

#include <QString>
#include <algorithm>

#include "search/LetterFolding.h"

QList<TextSpan> wordSpans(QStringView verse) {
    QList<TextSpan> words;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= verse.size(); ++i) {
        if (i < verse.size() && verse[i] != u' ')
            continue;
        const QStringView word = verse.mid(start, i - start);
        if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
            words.append({start, i - start});
        start = i + 1;
    }
    return words;
}

namespace {

// What the search reads of one character: a blank as a blank, a character the fold leaves out as
// nothing. Read after a letter, so that one the fold reads as a blank (a hyphen) stays one.
QString foldedCharacter(QChar c, QString (*fold)(QStringView)) {
    if (c == u' ')
        return QString(u' ');
    const QChar afterLetter[2] = {u'x', c};
    return fold(QStringView(afterLetter, 2)).mid(1);
}

}  // namespace

QList<TextSpan> wordStartSpans(QStringView text, const QStringList& wanted,
                               QString (*fold)(QStringView), qsizetype most) {
    QList<TextSpan> spans;
    qsizetype longest = 0;
    for (const QString& word : wanted)
        longest = std::max(longest, word.size());
    if (longest == 0)
        return spans;
    const auto leftOut = [&](qsizetype i) {
        return text[i] != u' ' && foldedCharacter(text[i], fold).isEmpty();
    };
    for (qsizetype start = 0; start < text.size() && spans.size() != most; ++start) {
        // A word begins where the characters before it, those left out skipped, end no word.
        if (!text[start].isLetterOrNumber())
            continue;
        qsizetype before = start - 1;
        while (before >= 0 && leftOut(before))
            --before;
        if (before >= 0 && isWordCharacter(text[before]))
            continue;
        QString read;
        qsizetype end = start;
        bool matched = false;
        while (!matched && end < text.size() && read.size() < longest) {
            const QString folded = foldedCharacter(text[end++], fold);
            if (folded != QStringLiteral(" ") || !read.endsWith(u' '))
                read += folded;
            matched = std::any_of(wanted.begin(), wanted.end(), [&](const QString& word) {
                return !word.isEmpty() && read.startsWith(word);
            });
        }
        if (!matched)
            continue;
        while (end < text.size() && (isWordCharacter(text[end]) || leftOut(end)))
            ++end;
        spans.append({start, end - start});
        start = end;
    }
    return spans;
}

QList<TextSpan> matchedWordSpans(QStringView verse, QStringView fromMatch, int words) {
    const QList<TextSpan> full = wordSpans(verse);
    const QList<QStringView> clean = fromMatch.split(u' ', Qt::SkipEmptyParts);
    const auto folded = [&](const TextSpan& word) {
        return foldLetterForms(verse.mid(word.start, word.length));
    };
    // The full words that stand for each clean word, matched from the end. A word spelled
    // otherwise is still taken as the same word.
    QList<std::pair<qsizetype, qsizetype>> standFor(clean.size(), {-1, -1});
    qsizetype f = full.size() - 1;
    for (qsizetype c = clean.size() - 1; c >= 0 && f >= 0; --c) {
        const QString cleanWord = foldLetterForms(clean[c]);
        if (f > 0 && folded(full[f]) != cleanWord &&
            folded(full[f - 1]) + folded(full[f]) == cleanWord) {
            standFor[c] = {f - 1, f};
            f -= 2;
        } else {
            standFor[c] = {f, f};
            --f;
        }
    }
    QList<TextSpan> spans;
    const qsizetype last = std::min<qsizetype>(words, clean.size()) - 1;
    if (last < 0 || standFor[0].first < 0)
        return spans;
    for (qsizetype w = standFor[0].first; w <= standFor[last].second; ++w)
        spans.append(full[w]);
    return spans;
}

int wordCount(QStringView text) {
    return int(wordSpans(text).size());
}
