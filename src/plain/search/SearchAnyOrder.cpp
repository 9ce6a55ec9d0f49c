// The search's words in any order: the verses holding every typed word, best first.
#include <algorithm>
#include <utility>

#include "database/Schema.h"
#include "database/WhyFailed.h"
#include "search/LetterFolding.h"
#include "search/Search.h"
#include "search/WordsInAnyOrder.h"

namespace {

// The pattern's words: its text before the closing `*`, between blanks.
QStringList typedWords(QStringView pattern) {
    // Only one closing `*` is dropped; any other stays in its word, so "ab* cd*" gives "ab*" and
    // "cd".
    if (pattern.endsWith(u'*'))
        pattern.chop(1);
    QStringList words;
    for (const QStringView word : pattern.split(u' ', Qt::SkipEmptyParts))
        words.append(word.toString());
    return words;
}

constexpr std::uint32_t kNoVerse = std::uint32_t(-1);

}  // namespace

bool Search::selectRankedRows(const QString& table, const QString& field, QStringView pattern,
                              std::vector<qint64>& rowIds, QString* why) const {
    const QStringList words = typedWords(pattern);
    // No words, as from a blank pattern or a lone `*`, leaves rowIds as they were and still
    // succeeds.
    if (words.isEmpty())
        return true;
    // The verse table is told apart by name, ignoring case; any other table is searched with one
    // verse per row.
    return table.compare(schema::kVerseTable, Qt::CaseInsensitive) == 0
               ? selectRankedVerseRows(table, field, words, rowIds, why)
               : selectRankedExplanationRows(table, field, words, rowIds, why);
}

const Search::WordVerses* Search::wordVerses(const QString& table, QString* why) const {
    // Each table's verse numbers are read once and kept; later calls and wordsFoundInVerse use the
    // kept copy.
    if (auto known = wordVerses_.find(table); known != wordVerses_.end())
        return &known->second;
    std::optional<WordVerses> read = readWordVerses(*database_, table);
    if (!read) {
        // A failed read is not kept, so the next call reads again.
        readFailed_(why);
        return nullptr;
    }
    return &wordVerses_.emplace(table, std::move(*read)).first->second;
}

std::optional<Search::WordVerses> Search::readWordVerses(const SqliteDatabase& database,
                                                         const QString& table) {
    SqliteStatement all = selectInRowidOrder(database, table, schema::kOrdinal);
    if (!all.isValid())
        return std::nullopt;
    WordVerses read;
    while (all.step()) {
        bool number = false;
        // An ordinal that is not a whole number, or is 0, gives kNoVerse; others count from 0, so
        // "1" is verse 0 and "7" verse 6.
        const uint ordinal = all.columnText(1).toUInt(&number);
        const std::uint32_t verse = number && ordinal > 0 ? ordinal - 1 : kNoVerse;
        read.verseOfRow.push_back(verse);
        if (verse != kNoVerse) {
            // wordsIn grows to the highest verse seen, verses without rows counting 0: ordinals 1,
            // 1, 3 give wordsIn [2, 0, 1].
            if (read.wordsIn.size() <= verse)
                read.wordsIn.resize(size_t(verse) + 1, 0);
            ++read.wordsIn[verse];
        }
    }
    if (all.failed())
        return std::nullopt;
    return read;
}

bool Search::selectRankedVerseRows(const QString& table, const QString& field,
                                   const QStringList& words, std::vector<qint64>& rowIds,
                                   QString* why) const {
    const FieldColumn* column = this->column(table, field, why);
    if (!column)
        return false;
    const WordVerses* verses = wordVerses(table, why);
    if (!verses)
        return false;
    // Row numbers from the column index verseOfRow below, so a count that differs would read past
    // it or pair rows with the wrong verses.
    if (verses->verseOfRow.size() != column->size())
        return fail(why, QStringLiteral("the table changed while it was read"));
    // A row is a word: its number is its row.
    std::vector<words_in_any_order::Matches> typed;
    for (const QString& word : words) {
        typed.push_back([this, column, verses, word](const words_in_any_order::Found& found) {
            forEachVerseRowFound(*column, word, [&](size_t row, bool whole) {
                // The row number is the place; as rows follow each other, it grows along each
                // verse's words.
                found(verses->verseOfRow[row], std::uint32_t(row), whole);
            });
        });
    }
    // A place is already a row of the whole table, so wordAt returns it unchanged, giving every
    // word one number across verses.
    const words_in_any_order::Verses all{
        std::uint32_t(verses->wordsIn.size()),
        [](std::uint32_t, std::uint32_t place) { return place; },
        [verses](std::uint32_t verse) { return verses->wordsIn[verse]; }};
    for (const words_in_any_order::RankedVerse& verse : words_in_any_order::rank(typed, all))
        rowIds.push_back(column->rowId(verse.firstWord));
    return true;
}

bool Search::selectRankedExplanationRows(const QString& table, const QString& field,
                                         const QStringList& words, std::vector<qint64>& rowIds,
                                         QString* why) const {
    const WordStartIndex* index = wordStartIndex(table, field, why);
    if (!index)
        return false;
    // A row is a verse.
    std::vector<words_in_any_order::Matches> typed;
    for (const QString& word : words) {
        typed.push_back([this, &table, index, word](const words_in_any_order::Found& found) {
            forEachExplanationWordFound(table, *index, word,
                                        [&](size_t row, std::uint32_t place, bool whole) {
                                            // Here the row is the verse, and the index's place
                                            // becomes a word number through wordAt below.
                                            found(std::uint32_t(row), place, whole);
                                        });
        });
    }
    const words_in_any_order::Verses all{
        std::uint32_t(index->size()),
        [index](std::uint32_t verse, std::uint32_t place) {
            return index->wordNumber(verse, place);
        },
        [index](std::uint32_t verse) { return index->wordsIn(verse); }};
    for (const words_in_any_order::RankedVerse& verse : words_in_any_order::rank(typed, all))
        rowIds.push_back(index->rowId(verse.verse));
    return true;
}

QStringList Search::wordsFoundInVerse(const QString& table, qint64 rowId,
                                      QStringView pattern) const {
    QStringList found;
    // Read by the refresh that listed the record.
    const auto column = columns_.find({table + u'\n' + schema::kSearched, matching_});
    const auto verses = wordVerses_.find(table);
    if (column == columns_.end() || verses == wordVerses_.end())
        return found;
    const FieldColumn& values = column->second;
    const std::vector<std::uint32_t>& verseOfRow = verses->second.verseOfRow;
    // The rows are in rowid order, as the record's is.
    size_t first = 0, end = values.size();
    // A lower bound on rowId: for rowids 3, 5, 9 and rowId 5, middle 1 holds 5 so end becomes 1;
    // middle 0 holds 3 so first becomes 1.
    while (first < end) {
        const size_t middle = first + (end - first) / 2;
        if (values.rowId(middle) < rowId)
            first = middle + 1;
        else
            end = middle;
    }
    if (first >= values.size() || values.rowId(first) != rowId)
        return found;
    const std::uint32_t verse = verseOfRow[first];
    // A verse's words are the neighbouring rows with the same verse: back to the first, then on
    // past the last.
    while (first > 0 && verseOfRow[first - 1] == verse)
        --first;
    size_t past = first;
    while (past < values.size() && verseOfRow[past] == verse)
        ++past;
    // The verse's words each typed word finds, as the search found them.
    std::vector<bool> isFound(past - first, false);
    for (const QString& word : typedWords(pattern)) {
        forEachVerseRowFound(values, word, [&](size_t row, bool) {
            // Only finds inside the verse count; each of its words is listed once, in row order,
            // however many typed words find it.
            if (row >= first && row < past)
                isFound[row - first] = true;
        });
    }
    for (size_t row = first; row < past; ++row) {
        if (isFound[row - first])
            found.append(values.value(row).toString());
    }
    return found;
}
