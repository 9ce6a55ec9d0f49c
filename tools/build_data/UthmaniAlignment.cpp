#include "UthmaniAlignment.h"

#include <algorithm>
#include <limits>

#include "SourceText.h"
#include "VersePositions.h"
#include "corpus/FileError.h"
#include "engine/MatchedWords.h"

using namespace Qt::StringLiterals;

namespace {

// The letters the two scripts share, in one form each: vowel signs, Quranic marks, the small
// waw and yeh and the tatweel left out, hamza seats and the wasla as their bare letters, and a
// doubled letter once (the Uthmani script writes one lam with a shadda where the simple one
// writes two).
QString sharedLetters(QStringView word) {
    QString letters;
    for (QChar c : word) {
        char16_t u = c.unicode();
        if (u == u'\u0671' || u == u'\u0622' || u == u'\u0623' || u == u'\u0625')
            u = u'\u0627';
        else if (u == u'\u0649' || u == u'\u0626')
            u = u'\u064A';
        else if (u == u'\u0629')
            u = u'\u0647';
        else if (u == u'\u0624')
            u = u'\u0648';
        else if (u < u'\u0621' || u > u'\u064A' || u == u'\u0640')
            continue;
        if (letters.isEmpty() || letters.back() != QChar(u))
            letters += QChar(u);
    }
    return letters;
}

// The letters without the long vowels and the hamza, which the two scripts spell apart most.
QString consonants(const QString& letters) {
    QString kept;
    for (QChar c : letters) {
        if (c != u'\u0627' && c != u'\u0648' && c != u'\u064A' && c != u'\u0621')
            kept += c;
    }
    return kept;
}

int editDistance(const QString& a, const QString& b) {
    std::vector<int> row(std::size_t(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[std::size_t(j)];
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1,
                                            diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// How far two spellings of what should be one word lie apart, per letter: 0 for the same
// letters, a consonant apart costing twice a vowel or hamza apart.
double distance(const QString& clean, const QString& uthmani) {
    const QString a = sharedLetters(clean);
    const QString b = sharedLetters(uthmani);
    if (a == b)
        return 0;
    const double apart = editDistance(consonants(a), consonants(b)) + 0.5;
    return apart / double(std::max<qsizetype>({1, a.size(), b.size()}));
}

// Farther than this, two words are not one word in two spellings.
constexpr double kMostApart = 0.75;
// What joining words costs, so that two words one to one are preferred to one pair joined.
constexpr double kJoining = 0.3;
// At most three words of one script are one word of the other ("يا ابن أم").
constexpr int kMostJoined = 3;

QString joined(QStringView text, const QList<TextSpan>& words, qsizetype first, qsizetype count) {
    QString letters;
    for (qsizetype w = first; w < first + count; ++w)
        letters += text.sliced(words[w].start, words[w].length);
    return letters;
}

// For each clean word, the Uthmani words it is part of, "first" or "first-last"; empty when the
// two texts do not align.
std::optional<QString> alignWords(QStringView clean, QStringView uthmani) {
    const QList<TextSpan> cw = wordSpans(clean);
    const QList<TextSpan> uw = wordSpans(uthmani);
    const qsizetype n = cw.size(), m = uw.size();
    constexpr double kNever = std::numeric_limits<double>::infinity();
    struct Step {
        double cost = kNever;
        int cleanWords = 0, uthmaniWords = 0;
    };
    // best[i][j]: the cheapest alignment of the first i clean and first j Uthmani words.
    std::vector<std::vector<Step>> best(std::size_t(n + 1), std::vector<Step>(std::size_t(m + 1)));
    best[0][0].cost = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        for (qsizetype j = 0; j <= m; ++j) {
            const double here = best[std::size_t(i)][std::size_t(j)].cost;
            if (here == kNever)
                continue;
            for (int c = 1; c <= kMostJoined; ++c) {
                for (int u = 1; u <= kMostJoined; ++u) {
                    if ((c > 1 && u > 1) || i + c > n || j + u > m)
                        continue;
                    const double apart =
                        distance(joined(clean, cw, i, c), joined(uthmani, uw, j, u));
                    if (apart > kMostApart)
                        continue;
                    const double cost = here + apart + (c + u > 2 ? kJoining : 0);
                    Step& next = best[std::size_t(i + c)][std::size_t(j + u)];
                    if (cost < next.cost)
                        next = {cost, c, u};
                }
            }
        }
    }
    if (best[std::size_t(n)][std::size_t(m)].cost == kNever)
        return std::nullopt;
    QStringList parts(n);
    for (qsizetype i = n, j = m; i > 0;) {
        const Step& step = best[std::size_t(i)][std::size_t(j)];
        i -= step.cleanWords;
        j -= step.uthmaniWords;
        const QString part = step.uthmaniWords == 1
                                 ? QString::number(j)
                                 : u"%1-%2"_s.arg(j).arg(j + step.uthmaniWords - 1);
        for (int c = 0; c < step.cleanWords; ++c)
            parts[i + c] = part;
    }
    return parts.join(u' ');
}

// The verse's text without the basmala the source writes before the first verse of every surah
// but Al-Fatiha, whose first verse it is, and At-Tawba, which has none.
QStringView withoutBasmala(QStringView verse, const VersePosition& position) {
    static const QString basmala = sharedLetters(u"بسم الله الرحمن الرحيم");
    const int number = position.surah->number;
    if (position.verseNumber != 1 || number == 1 || number == 9)
        return verse;
    const QList<TextSpan> words = wordSpans(verse);
    if (words.size() <= 4 || sharedLetters(joined(verse, words, 0, 4)) != basmala)
        return verse;
    return verse.sliced(words[4].start);
}

}  // namespace

std::vector<UthmaniVerse> alignUthmani(const SourceText& uthmani, const SourceText& clean) {
    const std::vector<VersePosition>& positions = versePositions();
    std::vector<UthmaniVerse> verses;
    verses.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const QStringView text = withoutBasmala(uthmani.verses[i], positions[i]);
        const std::optional<QString> words = alignWords(clean.verses[i], text);
        if (!words)
            throw FileError{uthmani.path, uthmani.lines[i],
                            u"verse %1:%2 does not align word by word with the simple text"_s
                                .arg(positions[i].surah->number)
                                .arg(positions[i].verseNumber)};
        verses.push_back({text.toString(), *words});
    }
    return verses;
}
