/*
 * Reads the search database's Uthmani table into one Uthmani text per verse, with each clean
 * word's range of Uthmani word indices, and then answers which Uthmani words hold a run of matched
 * clean words. read takes rows in ordinal order through a callback that rejects the first bad row.
 * It keeps its results only when every verse arrived; otherwise the object stays empty.
 * wordsHolding then reads the kept texts and ranges without touching the database.
 */
#include "engine/UthmaniVerses.h"

#include <algorithm>

#include "corpus/SurahCatalogue.h"
#include "database/Schema.h"
#include "database/SqliteDatabase.h"
#include "database/TableRows.h"

namespace {

// "3" or "3-4" as the words it names; none for anything else.
std::optional<std::pair<int, int>> heldWords(QStringView part) {
    // "3" reads as (3, 3) and "3-4" as (3, 4). lastRead starts true, so a part without a dash only
    // needs its first number read. "4-3", a negative start, or a side that is empty or not a
    // number gives none.
    const qsizetype dash = part.indexOf(u'-');
    bool firstRead = false, lastRead = true;
    const int first = (dash < 0 ? part : part.first(dash)).toInt(&firstRead);
    const int last = dash < 0 ? first : part.sliced(dash + 1).toInt(&lastRead);
    if (!firstRead || !lastRead || first < 0 || last < first)
        return std::nullopt;
    return std::pair{first, last};
}

}  // namespace

UthmaniVerses UthmaniVerses::read(const SqliteDatabase& database) {
    UthmaniVerses verses;
    QStringList texts;
    std::vector<std::vector<Held>> held;
    const auto takeVerse = [&](const SqliteStatement& row) {
        // Rows must arrive with ordinals 1, 2, 3 and so on, each one more than the count already
        // taken, so texts index i always belongs to ordinal i + 1.
        if (row.columnInt64(0) != qint64(texts.size()) + 1)
            return false;  // a gap or a repeat: no verse is trusted
        texts.append(row.columnText(1));
        const qsizetype uthmaniWords = wordSpans(texts.back()).size();
        std::vector<Held> verse;
        const QString words = row.columnText(2);
        // The words column holds one part per clean word, separated by single blanks. An empty
        // column splits into one empty part, which fails to read and rejects the row.
        for (const QStringView part : QStringView(words).split(u' ')) {
            const std::optional<std::pair<int, int>> read = heldWords(part);
            // A range reaching past the verse's last Uthmani word is refused here, so wordsHolding
            // can index the word spans without a bounds check.
            if (!read || read->second >= uthmaniWords)
                return false;
            verse.push_back({read->first, read->second});
        }
        held.push_back(std::move(verse));
        return true;
    };
    const bool whole =
        readTableRows(database, schema::kUthmaniTable,
                      {schema::kOrdinal, schema::kUthmaniText, schema::kUthmaniWords},
                      schema::kOrdinal, takeVerse);
    // A read cut short, or one with fewer or more verses than the catalogue counts, leaves both
    // members empty, and isEmpty reports it.
    if (whole && texts.size() == SurahCatalogue::kVerseCount) {
        verses.texts_ = std::move(texts);
        verses.held_ = std::move(held);
    }
    return verses;
}

QList<TextSpan> UthmaniVerses::wordsHolding(qint64 ordinal, QStringView fromMatch,
                                            int count) const {
    if (ordinal < 1 || ordinal > texts_.size() || count < 1)
        return {};
    const std::vector<Held>& held = held_[std::size_t(ordinal - 1)];
    // The match's first word is the one the clean verse has as many words after as fromMatch.
    const qsizetype first =
        qsizetype(held.size()) - fromMatch.split(u' ', Qt::SkipEmptyParts).size();
    if (first < 0 || first >= qsizetype(held.size()))
        return {};
    // The run is clamped to the verse's end: first 4 and count 5 in a 7-word verse give min(9, 7)
    // - 1 = 6.
    const qsizetype last = std::min(first + count, qsizetype(held.size())) - 1;
    const QList<TextSpan> words = wordSpans(texts_[qsizetype(ordinal - 1)]);
    QList<TextSpan> spans;
    // Takes every Uthmani word from the first held word's start to the last held word's end,
    // including any Uthmani words between them.
    for (int w = held[std::size_t(first)].first; w <= held[std::size_t(last)].last; ++w)
        spans.append(words[w]);
    return spans;
}
