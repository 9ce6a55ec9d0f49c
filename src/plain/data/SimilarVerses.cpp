/*
 * Reads table Similar into a map from verse ordinal to its like verses. The query orders rows by
 * ordinal, then by score descending, so each list holds the most alike verse first. of() then
 * answers lookups.
 */
#include "data/SimilarVerses.h"

#include "corpus/SurahCatalogue.h"
#include "database/Schema.h"
#include "database/SqliteDatabase.h"
#include "database/TableRows.h"

using namespace Qt::StringLiterals;

SimilarVerses SimilarVerses::read(const SqliteDatabase& database) {
    SimilarVerses verses;
    const auto inCorpus = [](qint64 ordinal) {
        return ordinal >= 1 && ordinal <= SurahCatalogue::kVerseCount;
    };
    // When readTableRows reports the read as not whole, every list is cleared, so a cut-short
    // table gives no lists rather than part of them.
    const bool whole = readTableRows(
        database, schema::kSimilarTable, {schema::kOrdinal, schema::kOther, schema::kScore},
        u"%1, %2 DESC, %3"_s.arg(schema::kOrdinal, schema::kScore, schema::kOther),
        [&](const SqliteStatement& row) {
            const qint64 ordinal = row.columnInt64(0), other = row.columnInt64(1);
            // Rows naming a verse outside 1..kVerseCount, or a verse like itself, are skipped.
            if (inCorpus(ordinal) && inCorpus(other) && other != ordinal)
                verses.similar_[ordinal].push_back({other, int(row.columnInt64(2))});
            return true;
        });
    if (!whole)
        verses.similar_.clear();
    return verses;
}

const std::vector<SimilarVerse>& SimilarVerses::of(qint64 ordinal) const {
    static const std::vector<SimilarVerse> kNone;
    const auto found = similar_.find(ordinal);
    return found == similar_.end() ? kNone : found->second;
}
