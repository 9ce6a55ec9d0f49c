#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Ranks the verses that hold every word a reader typed, each typed word standing for the words
// it begins, best first: the words as one run, then in the typed order, then in any order.
// Within each of the three, a verse holding more of the typed words whole (not only begun)
// comes first; among verses alike in that, the one the words fill more of (the shorter verse),
// then the one holding them within fewer words, then Quran order.
namespace words_in_any_order {

// Receives one word a typed word begins: the verse it is in, by its place in Quran order
// (counted from 0), its place, a number that grows along a verse's words, and whether it is the
// typed word whole.
using Found = std::function<void(std::uint32_t verse, std::uint32_t place, bool whole)>;
// Hands every word one typed word begins to `found`, in any order; called more than once.
using Matches = std::function<void(const Found& found)>;

struct Verses {
    std::uint32_t count = 0;  // verses are numbered below it
    // The number of the word at a place of a verse, in one numbering for all the words of the
    // verses.
    std::function<std::uint32_t(std::uint32_t verse, std::uint32_t place)> wordAt;
    // How many words a verse holds.
    std::function<std::uint32_t(std::uint32_t verse)> wordsIn;
};

struct RankedVerse {
    std::uint32_t verse = 0;
    std::uint32_t firstWord = 0;  // the number of the first word of its closest match
};

// The verses holding a word for each of `typed`, best first. None without typed words.
std::vector<RankedVerse> rank(const std::vector<Matches>& typed, const Verses& verses);

}  // namespace words_in_any_order
