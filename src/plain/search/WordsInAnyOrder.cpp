#include "search/WordsInAnyOrder.h"

#include <algorithm>
#include <bit>
#include <span>
#include <tuple>

namespace words_in_any_order {

namespace {

// A set of verses, one bit each.
class VerseSet {
  public:
    explicit VerseSet(std::uint32_t verses) : bits_((verses + 63) / 64) {}
    void insert(std::uint32_t verse) { bits_[verse / 64] |= std::uint64_t(1) << (verse % 64); }
    bool contains(std::uint32_t verse) const {
        return (bits_[verse / 64] >> (verse % 64) & 1) != 0;
    }
    void keepAlsoIn(const VerseSet& other) {
        for (size_t i = 0; i < bits_.size(); ++i)
            bits_[i] &= other.bits_[i];
    }
    template <typename Visit>
    void forEach(Visit visit) const {
        for (size_t word = 0; word < bits_.size(); ++word) {
            for (std::uint64_t bits = bits_[word]; bits != 0; bits &= bits - 1)
                visit(std::uint32_t(word * 64 + size_t(std::countr_zero(bits))));
        }
    }

  private:
    std::vector<std::uint64_t> bits_;
};

// One typed word's words in the verses kept, by verse, each verse's in order: counted, placed,
// then ordered within each verse, with no sort of the whole.
class WordsByVerse {
  public:
    WordsByVerse(const Matches& matches, const std::vector<std::int32_t>& keptIndex, size_t kept,
                 const Verses& verses)
        : first_(kept + 1, 0), whole_(kept, false) {
        struct Place {
            std::uint32_t index;
            std::uint32_t verse;
            std::uint32_t place;
        };
        std::vector<Place> found;
        matches([&](std::uint32_t verse, std::uint32_t place, bool whole) {
            if (verse < keptIndex.size() && keptIndex[verse] >= 0) {
                found.push_back({std::uint32_t(keptIndex[verse]), verse, place});
                ++first_[size_t(keptIndex[verse]) + 1];
                if (whole)
                    whole_[size_t(keptIndex[verse])] = true;
            }
        });
        for (size_t i = 1; i < first_.size(); ++i)
            first_[i] += first_[i - 1];
        words_.resize(found.size());
        std::vector<std::uint32_t> next(first_.begin(), first_.end() - 1);
        for (const auto& [index, verse, place] : found)
            words_[next[index]++] = verses.wordAt(verse, place);
        for (size_t index = 0; index < kept; ++index) {
            auto begin = words_.begin() + first_[index];
            std::sort(begin, words_.begin() + first_[index + 1]);
        }
    }
    std::span<const std::uint32_t> of(size_t index) const {
        return {words_.data() + first_[index], words_.data() + first_[index + 1]};
    }
    // Whether the verse holds the typed word whole.
    bool holdsWhole(size_t index) const { return whole_[index]; }

  private:
    std::vector<std::uint32_t> first_;
    std::vector<std::uint32_t> words_;
    std::vector<bool> whole_;
};

// How well a verse holds the typed words: lower is better.
struct Closeness {
    int order = 0;  // 0: as one run, 1: in the typed order, 2: in any order
    std::uint32_t span = 0;
    std::uint32_t firstWord = 0;
};

// The closest run of the words in the typed order: for each place of the first, the earliest
// of each next word after the one before.
bool closestInTypedOrder(const std::vector<std::span<const std::uint32_t>>& words,
                         Closeness& closest) {
    bool found = false;
    for (const std::uint32_t first : words[0]) {
        std::uint32_t last = first;
        bool complete = true;
        for (size_t i = 1; i < words.size() && complete; ++i) {
            const auto next = std::upper_bound(words[i].begin(), words[i].end(), last);
            complete = next != words[i].end();
            if (complete)
                last = *next;
        }
        // A later first word cannot complete what an earlier one could not.
        if (!complete)
            break;
        const std::uint32_t span = last - first + 1;
        if (!found || span < closest.span) {
            closest = {span == words.size() ? 0 : 1, span, first};
            found = true;
        }
    }
    return found;
}

// The fewest words holding each typed word once, in any order.
Closeness closestInAnyOrder(const std::vector<std::span<const std::uint32_t>>& words) {
    std::vector<std::pair<std::uint32_t, size_t>> all;
    for (size_t i = 0; i < words.size(); ++i) {
        for (const std::uint32_t word : words[i])
            all.emplace_back(word, i);
    }
    std::sort(all.begin(), all.end());
    std::vector<int> inWindow(words.size(), 0);
    size_t held = 0;
    Closeness closest{2, 0, 0};
    for (size_t begin = 0, end = 0; end < all.size(); ++end) {
        if (inWindow[all[end].second]++ == 0)
            ++held;
        for (; held == words.size(); ++begin) {
            const std::uint32_t span = all[end].first - all[begin].first + 1;
            if (closest.span == 0 || span < closest.span)
                closest = {2, span, all[begin].first};
            if (--inWindow[all[begin].second] == 0)
                --held;
        }
    }
    return closest;
}

}  // namespace

namespace {

struct Ranked {
    Closeness closeness;
    std::uint32_t begunOnly;  // typed words the verse holds only begun, none whole
    std::uint32_t words;
    RankedVerse verse;
};

// One typed word: every verse holding it holds it as one run; its first word found stands for it.
// Found in one pass, with no word's place sorted.
std::vector<Ranked> rankedForOneWord(const Matches& matches, const Verses& verses) {
    constexpr std::uint32_t kNone = std::uint32_t(-1);
    std::vector<std::uint32_t> firstPlace(verses.count, kNone);
    std::vector<bool> whole(verses.count, false);
    matches([&](std::uint32_t verse, std::uint32_t place, bool isWhole) {
        if (verse < verses.count) {
            firstPlace[verse] = std::min(firstPlace[verse], place);
            if (isWhole)
                whole[verse] = true;
        }
    });
    std::vector<Ranked> ranked;
    for (std::uint32_t verse = 0; verse < verses.count; ++verse) {
        if (firstPlace[verse] != kNone) {
            const std::uint32_t first = verses.wordAt(verse, firstPlace[verse]);
            ranked.push_back(
                {{0, 1, first}, whole[verse] ? 0u : 1u, verses.wordsIn(verse), {verse, first}});
        }
    }
    return ranked;
}

std::vector<Ranked> rankedForWords(const std::vector<Matches>& typed, const Verses& verses) {
    // The verses holding every typed word, found by verse alone first.
    VerseSet holding(verses.count);
    for (size_t i = 0; i < typed.size(); ++i) {
        VerseSet holdingThis(verses.count);
        typed[i]([&](std::uint32_t verse, std::uint32_t, bool) {
            if (verse < verses.count)
                holdingThis.insert(verse);
        });
        if (i == 0)
            holding = std::move(holdingThis);
        else
            holding.keepAlsoIn(holdingThis);
    }
    std::vector<std::int32_t> keptIndex(verses.count, -1);
    std::vector<std::uint32_t> kept;
    holding.forEach([&](std::uint32_t verse) {
        keptIndex[verse] = std::int32_t(kept.size());
        kept.push_back(verse);
    });
    std::vector<Ranked> ranked;
    if (kept.empty())
        return ranked;

    std::vector<WordsByVerse> byVerse;
    byVerse.reserve(typed.size());
    for (const Matches& matches : typed)
        byVerse.emplace_back(matches, keptIndex, kept.size(), verses);
    ranked.reserve(kept.size());
    std::vector<std::span<const std::uint32_t>> words(typed.size());
    for (size_t index = 0; index < kept.size(); ++index) {
        std::uint32_t begunOnly = 0;
        for (size_t i = 0; i < typed.size(); ++i) {
            words[i] = byVerse[i].of(index);
            begunOnly += byVerse[i].holdsWhole(index) ? 0u : 1u;
        }
        Closeness closeness;
        if (!closestInTypedOrder(words, closeness))
            closeness = closestInAnyOrder(words);
        ranked.push_back({closeness,
                          begunOnly,
                          verses.wordsIn(kept[index]),
                          {kept[index], closeness.firstWord}});
    }
    return ranked;
}

}  // namespace

std::vector<RankedVerse> rank(const std::vector<Matches>& typed, const Verses& verses) {
    if (typed.empty())
        return {};
    std::vector<Ranked> ranked =
        typed.size() == 1 ? rankedForOneWord(typed[0], verses) : rankedForWords(typed, verses);
    // In Quran order so far.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::tie(a.closeness.order, a.begunOnly, a.words, a.closeness.span) <
               std::tie(b.closeness.order, b.begunOnly, b.words, b.closeness.span);
    });
    std::vector<RankedVerse> best;
    best.reserve(ranked.size());
    for (const Ranked& verse : ranked)
        best.push_back(verse.verse);
    return best;
}

}  // namespace words_in_any_order
