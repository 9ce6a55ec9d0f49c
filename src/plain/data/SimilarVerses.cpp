#include "data/SimilarVerses.h"

#include "corpus/SurahCatalogue.h"
#include "database/Schema.h"
#include "database/SqliteDatabase.h"

using namespace Qt::StringLiterals;

SimilarVerses SimilarVerses::read(const SqliteDatabase& database) {
    SimilarVerses verses;
    if (database.tableName(schema::kSimilarTable).isEmpty())
        return verses;
    SqliteStatement rows = database.prepare(u"SELECT %1 FROM %2 ORDER BY %3, %4 DESC, %5"_s.arg(
        schema::fieldList({schema::kOrdinal, schema::kOther, schema::kScore}),
        schema::kSimilarTable, schema::kOrdinal, schema::kScore, schema::kOther));
    if (!rows.isValid())
        return verses;  // a table of other fields
    const auto inCorpus = [](qint64 ordinal) {
        return ordinal >= 1 && ordinal <= SurahCatalogue::kVerseCount;
    };
    while (rows.step()) {
        const qint64 ordinal = rows.columnInt64(0), other = rows.columnInt64(1);
        if (inCorpus(ordinal) && inCorpus(other) && other != ordinal)
            verses.similar_[ordinal].push_back({other, int(rows.columnInt64(2))});
    }
    if (rows.failed())
        verses.similar_.clear();
    return verses;
}

const std::vector<SimilarVerse>& SimilarVerses::of(qint64 ordinal) const {
    static const std::vector<SimilarVerse> kNone;
    const auto found = similar_.find(ordinal);
    return found == similar_.end() ? kNone : found->second;
}
