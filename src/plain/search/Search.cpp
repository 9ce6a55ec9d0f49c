// The search's states and the calls that move between them.
//
// Each set of values a search looks through (a column of the verse table's searched field read
// exactly or tolerantly, an explanation's word starts read one way) is in one of four states:
//
//   NOT READ      not in the caches, not coming.
//   BEING READ    its key in columnsComing_ / wordStartsComing_: the preparation thread reads it.
//   UNORDERED     in the caches, !isOrdered(): looked through one by one, with the same rows.
//   ORDERED       in the caches, isOrdered(): found by halving.
//
//   NOT READ   -> BEING READ   prepareSearches(), for every set not yet read or coming.
//   BEING READ -> UNORDERED    takePrepared(), the thread's read handed over.
//   BEING READ -> NOT READ     takePrepared(), the thread could not read it; the next search
//                              reads it itself.
//   UNORDERED  -> ORDERED      takeOrdered(), the thread's ordered copy handed over.
//   NOT READ   -> ORDERED      column() / wordStartIndex() read it on a search, no preparation.
//   NOT READ   -> UNORDERED    the same while a preparation runs or ran (finishMaking()): the
//                              thread is not held up and the keystroke does not order.
//
// What a search also looks up (each verse-table row's verse; the accepted splits of the verses'
// rows and of the Arabic explanation's words) goes
//
//   NOT READ   -> BEING READ   prepareSearches(): its key in wordVersesComing_,
//                              verseSplitsComing_, explanationSplitsComing_.
//   BEING READ -> READ         its handover (takePrepared(), verseSplitsPreparation()); NOT READ
//                              when the thread could not read it.
//   NOT READ   -> READ         on the first search that needs it, no preparation; a display
//                              of the search's words that reads one first keeps its own.
//
// The preparation (preparation_): NONE -> RUNNING in prepareSearches(), RUNNING -> DONE when
// its last step is handed over (searchesPrepared()). The first choices' set is read first, then
// what those choices look up (and the verse splits, where that set lays them out), then it is
// ordered; then the other lookups (quick), the other sets' reads, the verse splits where those
// sets lay them out, and their orders.
//
// A refresh (refresh_):
//
//   IDLE    -> IDLE      beginRefresh(): a new refresh starts, any waiting one given up.
//   IDLE    -> WAITING   awaitPreparation(), when a set or lookup the refresh needs is BEING
//                        READ; the refresh keeps its record set (RecordSource::refresh()).
//   WAITING -> IDLE      preparedIn(): a set or lookup is in, awaitedValuesIn() has the record
//                        source refresh again (which may wait again for another).
//   selectAside()        counts without waiting: sets BEING READ count nothing, and the
//                        state before it comes back after it.
//
// A read the database refuses (another program's lock) leaves the refresh IDLE and the set
// NOT READ: readFailed_ has the record source tell it and retry the refresh every second.
#include "search/Search.h"

#include <QMetaObject>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "database/Schema.h"
#include "database/WhyFailed.h"
#include "search/LetterFolding.h"
#include "search/LikePattern.h"

namespace {

const std::vector<quint16> kNoSplits;

// The word, then each of its spellings with attached letters: looked for together.
QStringList spelledHeads(const QString& word, const QList<AttachedSpelling>& spellings) {
    QStringList heads{word};
    for (const AttachedSpelling& spelling : spellings)
        heads.append(spelling.spell(word));
    return heads;
}

// Rows found, read back in rowid order without sorting them.
class RowMarks {
  public:
    explicit RowMarks(size_t rows) : bits_((rows + 63) / 64) {}
    void mark(size_t row) { bits_[row / 64] |= std::uint64_t(1) << (row % 64); }
    template <typename Rows>
    void appendRowIds(const Rows& rows, std::vector<qint64>& rowIds) const {
        for (size_t word = 0; word < bits_.size(); ++word) {
            for (std::uint64_t bits = bits_[word]; bits != 0; bits &= bits - 1)
                rowIds.push_back(rows.rowId(word * 64 + size_t(std::countr_zero(bits))));
        }
    }

  private:
    std::vector<std::uint64_t> bits_;
};

// Hands each row of splits table `table` to `take` with its splits, keyed by `field`; false
// when it cannot be read (a table that is not there has none).
template <typename Take>
bool readSplits(const SqliteDatabase& database, const QString& table, const QString& field,
                Take take) {
    QString unreadable;
    const QString stored = database.tableName(table, &unreadable);
    if (stored.isEmpty())
        return unreadable.isEmpty();  // no such table: no splits
    SqliteStatement all =
        database.prepare(QStringLiteral("SELECT %1, %2 FROM %3")
                             .arg(quotedIdentifier(field), quotedIdentifier(schema::kSplits),
                                  quotedIdentifier(stored)));
    while (all.isValid() && all.step())
        take(all, quint16(all.columnInt64(1)));
    return all.isValid() && !all.failed();
}

}  // namespace

const Search::WordSplits Search::kNoWordSplits;

Search::Search(std::shared_ptr<SqliteDatabase> database, ReadFailed readFailed, QObject* parent)
    : QObject(parent), database_(std::move(database)), readFailed_(std::move(readFailed)) {}

Search::~Search() = default;

void Search::prepareSearches(const Choices& first) {
    Q_ASSERT(preparation_ == Preparation::None);
    // What the first choices need is read, looked up and ordered before the rest; the other
    // lookups, quick next to a set, come before the other sets.
    std::vector<ReadingThread::Step> firstReads, firstLookups, firstOrders, reads, lookups,
        lateLookups, orders;
    // Each column is handed over as soon as it is read, then again once ordered. The two
    // share their text, which neither changes.
    auto prepare = [&](bool isFirst, auto& cache, auto& coming, auto key, auto values, auto load) {
        using Values = std::remove_cvref_t<decltype(*values)>;
        if (cache.contains(key) || !coming.insert(key).second)
            return false;
        auto* ready = &cache;
        auto* pending = &coming;
        auto readStep = [=, this](const SqliteDatabase* database) {
            std::optional<Values> read;
            if (database && load(*database, *values))
                read = *values;
            else
                *values = Values();  // nothing to order
            QMetaObject::invokeMethod(
                this,
                [=, this, read = std::move(read)]() mutable {
                    takePrepared(*ready, *pending, key, std::move(read));
                },
                Qt::QueuedConnection);
        };
        auto orderStep = [=, this](const SqliteDatabase*) {
            if (values->size() == 0)
                return;
            values->order();
            QMetaObject::invokeMethod(
                this, [=] { takeOrdered(*ready, key, *values); }, Qt::QueuedConnection);
        };
        (isFirst ? firstReads : reads).push_back(readStep);
        (isFirst ? firstOrders : orders).push_back(orderStep);
        return true;
    };
    QString unreadable;
    const QString field = schema::kSearched;
    const QString verses = database_->tableName(schema::kVerseTable, &unreadable);
    // The first verse column the thread reads, for the verse splits' rows, and whether it is
    // read with the first choices' set.
    std::shared_ptr<FieldColumn> splitRows;
    bool splitRowsFirst = false;
    auto prepareColumn = [&](Matching matching, bool isFirst) {
        if (verses.isEmpty())
            return;
        const FieldColumn::Fold fold = columnFold(matching);
        auto column = std::make_shared<FieldColumn>();
        if (prepare(isFirst, columns_, columnsComing_, std::pair{verses + u'\n' + field, matching},
                    column,
                    [verses, field, fold](const SqliteDatabase& database, FieldColumn& values) {
                        return values.load(database, verses, field, nullptr, fold);
                    }) &&
            !splitRows) {
            splitRows = column;
            splitRowsFirst = isFirst;
        }
    };
    auto prepareWordStarts = [&](const QString& written, Matching matching, bool isFirst) {
        const QString table = database_->tableName(written, &unreadable);
        if (table.isEmpty())
            return;
        const FieldColumn::Fold fold = wordStartFold(table, matching);
        prepare(isFirst, wordStarts_, wordStartsComing_, std::pair{table + u'\n' + field, fold},
                std::make_shared<WordStartIndex>(),
                [table, field, fold](const SqliteDatabase& database, WordStartIndex& index) {
                    return index.load(database, table, field, fold, nullptr);
                });
    };
    const bool versesFirst = first.table.isEmpty();
    if (versesFirst)
        prepareColumn(first.matching, true);
    else
        prepareWordStarts(first.table, first.matching, true);
    for (const Matching matching : {Matching::Exact, Matching::Tolerant})
        prepareColumn(matching, false);
    for (const Matching matching : {Matching::Exact, Matching::Tolerant}) {
        for (const QString& written :
             {schema::kArabicTable, schema::kKurdishTable, schema::kEnglishTable})
            prepareWordStarts(written, matching, false);
    }

    // What a search also looks up; a search that needs one before it is in waits for it.
    if (!verses.isEmpty() && !wordVerses_.contains(verses) &&
        wordVersesComing_.insert(verses).second)
        (versesFirst && first.wordsInAnyOrder ? firstLookups : lookups)
            .push_back(lookupPreparation(wordVerses_, wordVersesComing_, verses,
                                         [verses](const SqliteDatabase& database) {
                                             return readWordVerses(database, verses);
                                         }));
    if (splitRows && !verseSplits_) {
        verseSplitsComing_ = true;
        // The splits are laid out by the rows of that column, between its read and its order,
        // whose handover takes the column away: after it the thread would find it empty, and
        // the first search with attached letters would read the splits on the window's thread.
        (splitRowsFirst ? firstLookups : lateLookups).push_back(verseSplitsPreparation(splitRows));
    }
    for (const Matching matching : {Matching::Exact, Matching::Tolerant}) {
        const FieldColumn::Fold fold = wordStartFold(schema::kArabicTable, matching);
        if (explanationSplits_.contains(fold) || !explanationSplitsComing_.insert(fold).second)
            continue;
        const bool needed = first.table == schema::kArabicTable && first.attachedLetters &&
                            first.matching == matching;
        (needed ? firstLookups : lookups)
            .push_back(lookupPreparation(explanationSplits_, explanationSplitsComing_, fold,
                                         [fold](const SqliteDatabase& database) {
                                             return readExplanationSplits(database, fold);
                                         }));
    }

    std::vector<ReadingThread::Step> steps;
    for (std::vector<ReadingThread::Step>* part :
         {&firstReads, &firstLookups, &firstOrders, &lookups, &reads, &lateLookups, &orders})
        std::move(part->begin(), part->end(), std::back_inserter(steps));
    steps.push_back([this](const SqliteDatabase*) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                Q_ASSERT(preparation_ == Preparation::Running);
                preparation_ = Preparation::Done;
                emit searchesPrepared();
            },
            Qt::QueuedConnection);
    });
    preparation_ = Preparation::Running;
    preparationThread_ = std::make_unique<ReadingThread>(database_->path(), std::move(steps));
}

template <typename Cache, typename Values>
void Search::takePrepared(Cache& cache, std::set<typename Cache::key_type>& coming,
                          const typename Cache::key_type& key, std::optional<Values> values) {
    // BEING READ: no search reads what the thread reads.
    Q_ASSERT(coming.contains(key) && !cache.contains(key));
    coming.erase(key);
    if (values)
        cache.try_emplace(key, std::move(*values));
    preparedIn();
}

void Search::preparedIn() {
    if (refresh_ == RefreshState::Waiting) {
        Q_ASSERT(!aside_);
        refresh_ = RefreshState::Idle;
        emit awaitedValuesIn();
    }
}

template <typename Cache, typename Values>
void Search::takeOrdered(Cache& cache, const typename Cache::key_type& key, Values& values) {
    // UNORDERED: handed over read before it was ordered.
    Q_ASSERT(cache.contains(key) && !cache.at(key).isOrdered() && values.isOrdered());
    cache[key] = std::move(values);
}

bool Search::awaitPreparation(bool coming) const {
    if (!coming)
        return false;
    Q_ASSERT(preparation_ == Preparation::Running);
    refresh_ = RefreshState::Waiting;
    return true;
}

template <typename Values>
void Search::finishMaking(Values& values) const {
    if (preparation_ == Preparation::None)
        values.order();
}

void Search::beginRefresh() {
    Q_ASSERT(!aside_);
    refresh_ = RefreshState::Idle;
}

bool Search::selectAside(Matching matching, bool attachedLetters, bool anyOrder,
                         const std::function<bool()>& select) {
    Q_ASSERT(!aside_);
    aside_ = true;
    const Matching matchingInForce = std::exchange(matching_, matching);
    const bool attachedInForce = std::exchange(attachedLetters_, attachedLetters);
    const bool anyOrderInForce = std::exchange(wordsInAnyOrder_, anyOrder);
    // Values still being prepared are not waited for: a refresh already waiting keeps waiting.
    const RefreshState inForce = std::exchange(refresh_, RefreshState::Idle);
    const bool selected = select();
    const bool waited = std::exchange(refresh_, inForce) == RefreshState::Waiting;
    matching_ = matchingInForce;
    attachedLetters_ = attachedInForce;
    wordsInAnyOrder_ = anyOrderInForce;
    aside_ = false;
    return selected && !waited;
}

bool Search::selectRows(const QString& table, bool explanation, const QString& field,
                        const QString& pattern, std::vector<qint64>& rowIds, QString* why) {
    const bool searchedField = field.compare(schema::kSearched, Qt::CaseInsensitive) == 0;
    if (awaitLookups(table, explanation, searchedField))
        return false;
    const bool anyOrder = wordsInAnyOrder_ && searchedField;
    return anyOrder      ? selectRankedRows(table, field, pattern, rowIds, why)
           : explanation ? selectWordStartRows(table, field, pattern, rowIds, why)
                         : selectLikeRows(table, field, pattern, rowIds, why);
}

bool Search::awaitLookups(const QString& table, bool explanation, bool searchedField) const {
    if (explanation)
        return attachedLetters_ && table.compare(schema::kArabicTable, Qt::CaseInsensitive) == 0 &&
               awaitPreparation(explanationSplitsComing_, wordStartFold(table, matching_));
    return searchedField && ((attachedLetters_ && awaitPreparation(verseSplitsComing_)) ||
                             (wordsInAnyOrder_ && awaitPreparation(wordVersesComing_, table)));
}

bool Search::keepOrdinalRange(const QString& table, std::vector<qint64>& rowIds, QString* why) {
    if (!ordinalRange_ || rowIds.empty())
        return true;
    if (!rangeRows_ || rangeRows_->table != table || rangeRows_->range != *ordinalRange_) {
        // Read once per range: a keystroke then only looks its rows up.
        SqliteStatement inRange = database_->prepare(
            QStringLiteral("SELECT rowid FROM %1 WHERE CAST(%2 AS INTEGER) BETWEEN ?1 AND ?2 "
                           "ORDER BY rowid")
                .arg(quotedIdentifier(table), quotedIdentifier(schema::kOrdinal)));
        if (!inRange.isValid())
            return readFailed_(why);
        inRange.bindInt64(1, ordinalRange_->first);
        inRange.bindInt64(2, ordinalRange_->last);
        RangeRows read{table, *ordinalRange_, {}};
        while (inRange.step())
            read.rowIds.push_back(inRange.columnInt64(0));
        if (inRange.failed())
            return readFailed_(why);
        rangeRows_ = std::move(read);
    }
    const std::vector<qint64>& kept = rangeRows_->rowIds;
    std::erase_if(
        rowIds, [&](qint64 rowId) { return !std::binary_search(kept.begin(), kept.end(), rowId); });
    return true;
}

bool Search::selectLikeRows(const QString& table, const QString& field, const QString& patternText,
                            std::vector<qint64>& rowIds, QString* why) const {
    const bool tolerant = matching_ == Matching::Tolerant;
    const std::optional<LikePattern> pattern =
        LikePattern::compile(tolerant ? foldKeyboardLettersAndForms(patternText) : patternText);
    if (!pattern)
        return fail(why, QStringLiteral("invalid pattern"));
    const FieldColumn* column = this->column(table, field, why);
    if (!column)
        return false;

    // A pattern's literal head without case variants narrows the rows to those beginning with
    // it (a surah's item text up to its Latin name, a typed Arabic word whole).
    const QString& head = pattern->caselessPrefix();
    if (!head.isEmpty()) {
        const bool filter = !pattern->isPlainPrefix() || !pattern->literalPrefixIsCaseless();
        // A row with letters attached is matched as if they were not there, where its word
        // may be read so.
        const QList<AttachedSpelling> spellings =
            attachedSpellingsOf(head, field.compare(schema::kSearched, Qt::CaseInsensitive) == 0);
        const std::vector<quint16>& splits = spellings.isEmpty() ? kNoSplits : verseSplits(*column);
        RowMarks marks(column->size());
        column->forEachBeginningWith(
            spelledHeads(head, spellings), [&](size_t row, qsizetype spelled) {
                if (spelled == 0) {
                    if (!filter || pattern->matches(column->value(row)))
                        marks.mark(row);
                    return;
                }
                const AttachedSpelling& spelling = spellings[spelled - 1];
                if (row < splits.size() && (splits[row] & (1u << spelling.splitBit())) &&
                    (!filter ||
                     pattern->matches(head.left(spelling.dropped) +
                                      column->value(row).mid(spelling.attached.size()).toString())))
                    marks.mark(row);
            });
        marks.appendRowIds(*column, rowIds);
        return true;
    }
    // A head with case variants narrows the rows to those beginning with one of its spellings
    // (the empty box's "No" in the verses: none).
    if (const QStringList spellings = pattern->caseSpellingsOfHead(); !spellings.isEmpty()) {
        RowMarks marks(column->size());
        column->forEachBeginningWith(spellings, [&](size_t row, qsizetype) {
            if (pattern->matches(column->value(row)))
                marks.mark(row);
        });
        marks.appendRowIds(*column, rowIds);
        return true;
    }
    for (size_t row = 0; row < column->size(); ++row) {
        if (!column->isNull(row) && pattern->matches(column->value(row)))
            rowIds.push_back(column->rowId(row));
    }
    return true;
}

const WordStartIndex* Search::wordStartIndex(const QString& table, const QString& field,
                                             QString* why) const {
    const FieldColumn::Fold fold = wordStartFold(table, matching_);
    const std::pair key{table + u'\n' + field, fold};
    auto index = wordStarts_.find(key);
    if (index == wordStarts_.end()) {
        if (awaitPreparation(wordStartsComing_, key))
            return nullptr;
        WordStartIndex loaded;
        if (!loaded.load(*database_, table, field, fold, why)) {
            readFailed_(why);
            return nullptr;
        }
        finishMaking(loaded);
        index = wordStarts_.emplace(key, std::move(loaded)).first;
    }
    return &index->second;
}

bool Search::selectWordStartRows(const QString& table, const QString& field, QStringView pattern,
                                 std::vector<qint64>& rowIds, QString* why) const {
    const WordStartIndex* index = wordStartIndex(table, field, why);
    if (!index)
        return false;
    if (pattern.endsWith(u'*'))
        pattern.chop(1);
    // A row with several such words is listed once.
    RowMarks marks(index->size());
    forEachExplanationWordFound(table, *index, pattern,
                                [&](size_t row, std::uint32_t, bool) { marks.mark(row); });
    marks.appendRowIds(*index, rowIds);
    return true;
}

FieldColumn::Fold Search::columnFold(Matching matching) {
    return matching == Matching::Tolerant ? foldKeyboardLettersAndForms : nullptr;
}

FieldColumn::Fold Search::wordStartFold(const QString& table) const {
    return wordStartFold(table, matching_);
}

FieldColumn::Fold Search::wordStartFold(const QString& table, Matching matching) {
    const bool tolerant = matching == Matching::Tolerant;
    if (table.compare(schema::kEnglishTable, Qt::CaseInsensitive) == 0)
        return foldEnglish;
    if (table.compare(schema::kKurdishTable, Qt::CaseInsensitive) == 0)
        return tolerant ? foldSoraniAndForms : foldSorani;
    return tolerant ? foldKeyboardLettersAndForms : foldKeyboardLettersAndVowels;
}

QStringList Search::wordStartSpellings(const QString& table, QStringView word) const {
    const QString folded = wordStartFold(table)(word);
    QStringList spellings{folded};
    for (const AttachedSpelling& spelling :
         attachedSpellingsOf(folded, table.compare(schema::kArabicTable, Qt::CaseInsensitive) == 0))
        spellings.append(spelling.spell(folded));
    return spellings;
}

void Search::forEachVerseRowFound(const FieldColumn& column, QStringView word,
                                  const std::function<void(size_t row, bool whole)>& visit) const {
    // A row holds the verse from its word on: the word is `letters` whole where a blank or the
    // verse's end follows them.
    const auto isWhole = [&column](size_t row, qsizetype letters) {
        const QStringView value = column.value(row);
        return value.size() == letters || value[letters] == u' ';
    };
    const QString folded =
        matching_ == Matching::Tolerant ? foldKeyboardLettersAndForms(word) : word.toString();
    const QList<AttachedSpelling> spellings = attachedSpellingsOf(folded, true);
    const std::vector<quint16>& splits = spellings.isEmpty() ? kNoSplits : verseSplits(column);
    const QStringList heads = spelledHeads(folded, spellings);
    column.forEachBeginningWith(heads, [&](size_t row, qsizetype spelled) {
        if (spelled == 0 ||
            (row < splits.size() && (splits[row] & (1u << spellings[spelled - 1].splitBit()))))
            visit(row, isWhole(row, heads[spelled].size()));
    });
}

void Search::forEachExplanationWordFound(
    const QString& table, const WordStartIndex& index, QStringView word,
    const std::function<void(size_t row, std::uint32_t place, bool whole)>& visit) const {
    const FieldColumn::Fold fold = wordStartFold(table);
    const QString folded = fold(word);
    const QList<AttachedSpelling> spellings =
        attachedSpellingsOf(folded, table.compare(schema::kArabicTable, Qt::CaseInsensitive) == 0);
    const WordSplits& splits = spellings.isEmpty() ? kNoWordSplits : explanationSplits(fold);
    const QStringList heads = spelledHeads(folded, spellings);
    // The ordered index gives a word's places one after another: its splits are looked up once.
    quint16 lastSplits = 0;
    index.forEachWordBeginning(heads, [&](size_t row, std::uint32_t place, qsizetype spelled,
                                          const WordStartIndex::WordFound& found) {
        if (spelled > 0 && !found.sameAsLastVisited) {
            const QStringView held = index.wordAt(place, found);
            const auto known = splits.find(std::u16string_view(held.utf16(), size_t(held.size())));
            lastSplits = known == splits.end() ? 0 : known->second;
        }
        if (spelled == 0 || (lastSplits & (1u << spellings[spelled - 1].splitBit())))
            visit(row, place, found.letters == heads[spelled].size());
    });
}

QList<AttachedSpelling> Search::attachedSpellingsOf(QStringView word, bool searchedHere) const {
    if (!attachedLetters_ || !searchedHere || word.isEmpty())
        return {};
    return attachedSpellings(word, matching_ == Matching::Tolerant);
}

const std::vector<quint16>& Search::verseSplits(const FieldColumn& column) const {
    if (verseSplits_ && verseSplits_->size() == column.size())
        return *verseSplits_;
    // What could not be read is read again next time rather than kept unread.
    std::optional<std::vector<quint16>> read = readVerseSplits(*database_, column);
    if (!read)
        return kNoSplits;
    verseSplits_ = std::move(read);
    return *verseSplits_;
}

const Search::WordSplits& Search::explanationSplits(FieldColumn::Fold fold) const {
    if (auto known = explanationSplits_.find(fold); known != explanationSplits_.end())
        return known->second;
    std::optional<WordSplits> read = readExplanationSplits(*database_, fold);
    if (!read)
        return kNoWordSplits;
    return explanationSplits_.emplace(fold, std::move(*read)).first->second;
}

std::optional<std::vector<quint16>> Search::readVerseSplits(const SqliteDatabase& database,
                                                            const FieldColumn& column) {
    std::unordered_map<qint64, quint16> byRowId;
    if (!readSplits(
            database, schema::kVerseSplitsTable, schema::kSplitRow,
            [&](SqliteStatement& row, quint16 splits) { byRowId[row.columnInt64(0)] = splits; }))
        return std::nullopt;
    std::vector<quint16> splits(column.size(), 0);
    for (size_t row = 0; row < column.size(); ++row) {
        if (auto found = byRowId.find(column.rowId(row)); found != byRowId.end())
            splits[row] = found->second;
    }
    return splits;
}

std::optional<Search::WordSplits> Search::readExplanationSplits(const SqliteDatabase& database,
                                                                FieldColumn::Fold fold) {
    WordSplits splits;
    // Words that read alike share their splits.
    if (!readSplits(database, schema::kArabicSplitsTable, schema::kSplitWord,
                    [&](SqliteStatement& row, quint16 wordSplits) {
                        splits[fold(row.columnText(0)).toStdU16String()] |= wordSplits;
                    }))
        return std::nullopt;
    return splits;
}

template <typename Cache, typename Read>
ReadingThread::Step Search::lookupPreparation(Cache& cache,
                                              std::set<typename Cache::key_type>& coming,
                                              const typename Cache::key_type& key, Read read) {
    return [this, &cache, &coming, key, read](const SqliteDatabase* database) {
        auto values = database ? read(*database) : std::nullopt;
        QMetaObject::invokeMethod(
            this,
            [this, &cache, &coming, key, values = std::move(values)]() mutable {
                takePrepared(cache, coming, key, std::move(values));
            },
            Qt::QueuedConnection);
    };
}

ReadingThread::Step Search::verseSplitsPreparation(std::shared_ptr<const FieldColumn> column) {
    return [this, column](const SqliteDatabase* database) {
        // An empty column is one the thread could not read.
        std::optional<std::vector<quint16>> read;
        if (database && column->size() > 0)
            read = readVerseSplits(*database, *column);
        QMetaObject::invokeMethod(
            this,
            [this, read = std::move(read)] {
                Q_ASSERT(verseSplitsComing_);
                verseSplitsComing_ = false;
                if (read && !verseSplits_)
                    verseSplits_ = *read;
                preparedIn();
            },
            Qt::QueuedConnection);
    };
}

const FieldColumn* Search::column(const QString& table, const QString& field, QString* why) const {
    // The folded values are a column of their own.
    const std::pair key{table + u'\n' + field, matching_};
    if (auto cached = columns_.find(key); cached != columns_.end())
        return &cached->second;
    if (awaitPreparation(columnsComing_, key))
        return nullptr;
    FieldColumn column;
    if (!column.load(*database_, table, field, why, columnFold(matching_))) {
        readFailed_(why);
        return nullptr;
    }
    finishMaking(column);
    return &columns_.emplace(key, std::move(column)).first->second;
}
