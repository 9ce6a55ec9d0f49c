/*
 * Compares two sequences of word numbers by dynamic programming. of() finds the longest common
 * subsequence and the longest common run in one pass, score() turns them into a 1-100 likeness or
 * none, and sharedWords() rebuilds one longest subsequence to mark words of the second verse.
 */
#include "data/VerseLikeness.h"

#include <algorithm>

namespace {

// The table of the longest common subsequences of the suffixes of the two: entry (i, j) for
// first[i...] and second[j...].
std::vector<std::vector<int>> suffixTable(std::span<const int> first, std::span<const int> second) {
    std::vector<std::vector<int>> table(first.size() + 1, std::vector<int>(second.size() + 1));
    // Filled from the ends backwards so that entries (i+1, j+1), (i+1, j) and (i, j+1) are ready;
    // the extra last row and column stay zero.
    for (std::size_t i = first.size(); i-- > 0;) {
        for (std::size_t j = second.size(); j-- > 0;)
            table[i][j] = first[i] == second[j] ? table[i + 1][j + 1] + 1
                                                : std::max(table[i + 1][j], table[i][j + 1]);
    }
    return table;
}

}  // namespace

VerseLikeness VerseLikeness::of(std::span<const int> first, std::span<const int> second) {
    VerseLikeness likeness;
    // One row of each table at a time: the verses are compared by the thousand at build time.
    std::vector<int> inOrder(second.size() + 1), run(second.size() + 1);
    std::vector<int> inOrderNext(second.size() + 1), runNext(second.size() + 1);
    // After the row for a word, inOrder[j] is the longest common subsequence of the first verse so
    // far and second[0..j), and run[j] is the common run ending at that word and second[j-1];
    // index 0 stays zero.
    for (int word : first) {
        for (std::size_t j = 0; j < second.size(); ++j) {
            if (word == second[j]) {
                inOrderNext[j + 1] = inOrder[j] + 1;
                runNext[j + 1] = run[j] + 1;
                likeness.longestRun = std::max(likeness.longestRun, runNext[j + 1]);
            } else {
                inOrderNext[j + 1] = std::max(inOrder[j + 1], inOrderNext[j]);
                runNext[j + 1] = 0;
            }
        }
        std::swap(inOrder, inOrderNext);
        std::swap(run, runNext);
    }
    likeness.sharedInOrder = inOrder[second.size()];
    return likeness;
}

std::optional<int> VerseLikeness::score(std::size_t firstSize, std::size_t secondSize) const {
    const std::size_t longer = std::max(firstSize, secondSize);
    if (longer == 0 || longestRun < kSeedRun)
        return std::nullopt;
    // Rounded to the nearest: 7 shared of a longer 9 words gives (700 + 4) / 9 = 78.
    const int share = int((100 * std::size_t(sharedInOrder) + longer / 2) / longer);
    // Sharing 4 of 5 words passes by four in five (20 >= 20), though it is under six.
    const bool mostlyAlike = 2 * std::size_t(sharedInOrder) >= longer &&
                             (sharedInOrder >= 6 || 5 * std::size_t(sharedInOrder) >= 4 * longer);
    if (mostlyAlike || longestRun >= 10)
        return std::max(share, 1);
    return std::nullopt;
}

std::vector<bool> VerseLikeness::sharedWords(std::span<const int> first,
                                             std::span<const int> second) {
    const std::vector<std::vector<int>> table = suffixTable(first, second);
    std::vector<bool> shared(second.size());
    for (std::size_t i = 0, j = 0; i < first.size() && j < second.size();) {
        if (first[i] == second[j]) {
            shared[j] = true;
            ++i;
            ++j;
        } else if (table[i + 1][j] >= table[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return shared;
}
