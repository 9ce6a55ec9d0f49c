/*
 * Finds the words of one verse that fall outside its longest in-order overlap with another verse.
 * Both verses' words are folded and numbered through one shared hash, so equal folded words get
 * equal numbers in both lists. VerseLikeness::sharedWords compares the two number lists, and the
 * spans of other's words it does not mark are returned.
 */
#include "engine/VerseDifferences.h"

#include <QHash>
#include <QString>
#include <vector>

#include "data/VerseLikeness.h"
#include "search/LetterFolding.h"

namespace {

// Each word of `text` at `spans` as a number from `numbers`, the same for the same folded word.
std::vector<int> numbered(QStringView text, const QList<TextSpan>& spans,
                          QHash<QString, int>& numbers) {
    std::vector<int> words;
    for (const TextSpan& span : spans) {
        const QString word = foldLetterForms(text.sliced(span.start, span.length));
        auto number = numbers.constFind(word);
        // A new folded word takes the hash's current size as its number, so numbers run 0, 1, 2
        // and so on in first-seen order across both verses.
        if (number == numbers.cend())
            number = numbers.insert(word, int(numbers.size()));
        words.push_back(*number);
    }
    return words;
}

}  // namespace

QList<TextSpan> differingWords(QStringView verse, QStringView other) {
    const QList<TextSpan> otherSpans = wordSpans(other);
    QHash<QString, int> numbers;
    const std::vector<int> verseWords = numbered(verse, wordSpans(verse), numbers);
    const std::vector<bool> shared =
        VerseLikeness::sharedWords(verseWords, numbered(other, otherSpans, numbers));
    QList<TextSpan> differing;
    // shared is read once per word of other, in other's order, so the returned spans keep other's
    // word order.
    for (qsizetype i = 0; i < otherSpans.size(); ++i) {
        if (!shared[std::size_t(i)])
            differing.append(otherSpans[i]);
    }
    return differing;
}
