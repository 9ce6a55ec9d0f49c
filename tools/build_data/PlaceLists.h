#pragma once

#include <QString>
#include <vector>

// Where each verse lies in the 604-page Madani mushaf, read from the vendored Hafs lists
// (`export const X: AyahId[] = [ ... ]`): the start ordinals of each juz, hizb quarter and
// page, and the verses that carry a sajda.
struct PlaceLists {
    std::vector<int> juzStarts;      // 30 ordinals, the first 1
    std::vector<int> quarterStarts;  // 240
    std::vector<int> pageStarts;     // 604
    std::vector<int> sajdas;         // 15
};

// Throws FileError naming the file and line of the first fault, also of lists that disagree
// (a juz that does not begin a hizb quarter or a later page).
PlaceLists readPlaceLists(const QString& path);
