#pragma once

#include <QString>
#include <vector>

struct PlaceLists;
struct Sources;
struct UthmaniVerse;

struct SearchDatabaseRows {
    int words = 0;         // table Data: one row per word of the clean text
    int explanations = 0;  // tables Arabic, Kurdish and English together: one row per verse
    int places = 0;        // table Places: one row per verse
    int similar = 0;       // table Similar: one row per ordered pair of similar verses
};

// Writes Data/AWAR.MDB: table Data, one row per word of the clean text in verse and word
// order, and one table per explanation, one row per verse, which the search in the
// explanations reads; table Places, one row per verse: its juz, hizb quarter, page and sajda;
// and table Similar, the pairs of verses a memoriser may confuse.
// and table Uthmani, one row per verse: its Uthmani text and word alignment.
SearchDatabaseRows writeSearchDatabase(const QString& path, const Sources& sources,
                                       const PlaceLists& places,
                                       const std::vector<UthmaniVerse>& uthmani);
