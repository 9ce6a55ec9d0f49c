/*
 * Finds the pairs of verses alike enough to be confused. Letter forms are folded and each distinct
 * word is numbered, turning every verse into a sequence of integers. Only pairs that share some
 * run of three consecutive word numbers are scored by VerseLikeness, which avoids comparing every
 * pair of verses. Pairs that receive a score are returned with 1-based ordinals.
 */
#include "SimilarPairs.h"

#include <QHash>
#include <algorithm>

#include "data/VerseLikeness.h"
#include "search/LetterFolding.h"

namespace {

// Each verse's words as numbers, the same number for the same folded word.
std::vector<std::vector<int>> numberedWords(const std::vector<QString>& verses) {
    QHash<QString, int> numbers;
    std::vector<std::vector<int>> numbered;
    numbered.reserve(verses.size());
    for (const QString& verse : verses) {
        std::vector<int>& words = numbered.emplace_back();
        for (const QString& word : foldLetterForms(verse).split(u' ', Qt::SkipEmptyParts)) {
            auto number = numbers.constFind(word);
            // Numbers are assigned from 0 in the order words are first seen.
            if (number == numbers.cend())
                number = numbers.insert(word, int(numbers.size()));
            words.push_back(*number);
        }
    }
    return numbered;
}

// The pairs of verse indexes (first below second) that share a run of VerseLikeness::kSeedRun
// words: only these can be alike.
std::vector<std::pair<int, int>> candidates(const std::vector<std::vector<int>>& verses) {
    static_assert(VerseLikeness::kSeedRun == 3, "a run is packed as three word numbers");
    QHash<quint64, std::vector<int>> versesOfRun;
    for (std::size_t v = 0; v < verses.size(); ++v) {
        const std::vector<int>& words = verses[v];
        for (std::size_t w = 0; w + 3 <= words.size(); ++w) {
            // Three 21-bit fields, so the packing is unique while there are fewer than 2^21
            // distinct words.
            const quint64 run =
                quint64(words[w]) << 42 | quint64(words[w + 1]) << 21 | quint64(words[w + 2]);
            std::vector<int>& holders = versesOfRun[run];
            // A verse's entries are added one after another, so this keeps a verse once per run
            // even when the run repeats within it; holders stay ascending.
            if (holders.empty() || holders.back() != int(v))
                holders.push_back(int(v));
        }
    }
    std::vector<std::pair<int, int>> pairs;
    // Holders are ascending, so i < j always gives first < second.
    for (const std::vector<int>& holders : std::as_const(versesOfRun)) {
        for (std::size_t i = 0; i < holders.size(); ++i) {
            for (std::size_t j = i + 1; j < holders.size(); ++j)
                pairs.emplace_back(holders[i], holders[j]);
        }
    }
    // Sorting and deduplicating merge a pair found through several shared runs, and also order the
    // pairs by first and then second.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

}  // namespace

std::vector<SimilarPair> similarPairs(const std::vector<QString>& verses) {
    const std::vector<std::vector<int>> words = numberedWords(verses);
    std::vector<SimilarPair> similar;
    for (const auto& [first, second] : candidates(words)) {
        const std::vector<int>& a = words[std::size_t(first)];
        const std::vector<int>& b = words[std::size_t(second)];
        // An empty score means the candidate is not alike enough, and it is dropped.
        if (const std::optional<int> score = VerseLikeness::of(a, b).score(a.size(), b.size()))
            similar.push_back({first + 1, second + 1, *score});
    }
    return similar;
}
