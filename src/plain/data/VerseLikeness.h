#pragma once

#include <optional>
#include <span>
#include <vector>

// How alike two verses read, word by word (each word given as a number, the same number for
// the same word): what a memoriser confuses is a verse that runs like another with a word or
// two changed, not one that shares a set phrase.
struct VerseLikeness {
    int sharedInOrder = 0;  // the most words both hold in the same order, gaps allowed
    int longestRun = 0;     // the longest run of words both hold without a gap

    static VerseLikeness of(std::span<const int> first, std::span<const int> second);

    // How alike, 1-100: the share of the longer verse's words held by both in order; none for
    // verses not alike enough to be confused. Alike are verses sharing a run of at least three
    // words and half of the longer one's words in order, six of them or four in five; and verses
    // sharing a run of ten words whatever else they hold. A set phrase (the basmala, "إن الله
    // غفور رحيم") shared by longer verses is neither.
    std::optional<int> score(std::size_t firstSize, std::size_t secondSize) const;

    // The words of `second` that both verses hold in order (one longest such sequence).
    static std::vector<bool> sharedWords(std::span<const int> first, std::span<const int> second);

    // Words of a verse, as the seed of a comparison: every run this long counts as shared.
    static constexpr int kSeedRun = 3;
};
