#pragma once

#include <QString>
#include <vector>

// Two verses a memoriser may confuse, by their ordinals, and how alike they are (1-100).
struct SimilarPair {
    int first = 0;
    int second = 0;
    int score = 0;
};

// Every pair of verses alike enough to be confused (VerseLikeness), each once with the first
// before the second, in the order of the first and then the second; `verses` holds the clean
// text of every verse (index = ordinal - 1), compared with the letter forms folded.
std::vector<SimilarPair> similarPairs(const std::vector<QString>& verses);
