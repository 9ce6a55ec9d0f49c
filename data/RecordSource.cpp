/*
 * Keeps a record set of rowids over one SQLite table and a cursor over it with bof and eof states.
 * refresh parses the record-source text into a table, plus an optional field and pattern, and
 * selects the matching rowids. An ordinal range may narrow them. Rows are read on demand through
 * each table's prepared rowid statement into a bounded cache. Matching runs over in-memory field
 * columns and word-start indexes, cached by table, field and matching or fold. prepareSearches can
 * build these ahead on a ReadingThread; a refresh needing one still coming returns early and
 * reruns when it arrives. Read failures set flags so readAgain can retry.
 */
#include "RecordSource.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "LetterFolding.h"
#include "LikePattern.h"
#include "QueryText.h"
#include "Schema.h"
#include "WhyFailed.h"

namespace {

// On reaching this many rows the whole cache is dropped, not one entry.
constexpr size_t kRowCacheLimit = 4096;
// An empty splits list makes every row fail the row < splits.size() test, so no attached spelling
// matches.
const std::vector<quint16> kNoSplits;

// Rows found in any order, read back in rowid order without sorting them.
class RowMarks {
  public:
    // One bit per row position, rounded up to whole 64-bit words: 65 rows take two words. Marking
    // a row twice still lists it once.
    explicit RowMarks(size_t rows) : bits_((rows + 63) / 64) {}
    void mark(size_t row) { bits_[row / 64] |= std::uint64_t(1) << (row % 64); }
    template <typename Rows>
    void appendRowIds(const Rows& rows, std::vector<qint64>& rowIds) const {
        for (size_t word = 0; word < bits_.size(); ++word) {
            // bits &= bits - 1 clears the lowest set bit, and countr_zero gives its position. Word
            // 1 holding 0b101 therefore yields positions 64 and 66, in rising order.
            for (std::uint64_t bits = bits_[word]; bits != 0; bits &= bits - 1)
                rowIds.push_back(rows.rowId(word * 64 + size_t(std::countr_zero(bits))));
        }
    }

  private:
    std::vector<std::uint64_t> bits_;
};

}  // namespace

RecordSource::RecordSource(std::shared_ptr<SqliteDatabase> database, QString recordSource,
                           QObject* parent)
    : QObject(parent), database_(std::move(database)), recordSource_(std::move(recordSource)) {}

RecordSource::~RecordSource() = default;

// Queues on a ReadingThread the loading of the verse column for both matchings and of the three
// tables' word-start indexes. All reads run first, then all orderings, then a searchesPrepared
// signal. The step for firstTable and firstMatching goes to the front; an empty firstTable means
// the verse column. Keys already cached or already coming are skipped.
void RecordSource::prepareSearches(const QString& firstTable, Matching firstMatching) {
    std::vector<ReadingThread::Step> reads, orders;
    // Each column is handed over as soon as it is read, then again once ordered. The two
    // share their text, which neither changes.
    auto prepare = [&](bool first, auto& cache, auto& coming, auto key, auto values, auto load) {
        using Values = std::remove_cvref_t<decltype(*values)>;
        // A false second from insert means a step for this key is already queued.
        if (cache.contains(key) || !coming.insert(key).second)
            return;
        auto* ready = &cache;
        auto* pending = &coming;
        // Runs on the reading thread. A successful load is copied into the queued call, so
        // searches can use it unordered at once while orderStep orders the shared values in place.
        // A failed load, or no database, empties the values so orderStep skips them.
        auto readStep = [=, this](const SqliteDatabase* database) {
            std::optional<Values> read;
            if (database && load(*database, *values))
                read = *values;
            else
                *values = Values();  // nothing to order
            // The queued call runs takePrepared on this object's thread, so the caches and coming
            // sets are changed only there.
            QMetaObject::invokeMethod(
                this,
                [=, this, read = std::move(read)]() mutable {
                    takePrepared(*ready, *pending, key, std::move(read));
                },
                Qt::QueuedConnection);
        };
        auto orderStep = [=, this](const SqliteDatabase*) {
            // Empty means the read failed and nothing was delivered.
            if (values->size() == 0)
                return;
            values->order();
            // The ordered values replace the unordered copy under the same key.
            QMetaObject::invokeMethod(
                this, [=] { (*ready)[key] = std::move(*values); }, Qt::QueuedConnection);
        };
        // The first search's steps go to the front so they finish before the others.
        reads.insert(first ? reads.begin() : reads.end(), readStep);
        orders.insert(first ? orders.begin() : orders.end(), orderStep);
    };
    QString unreadable;
    const QString field = schema::kSearched;
    const QString verses = database_->tableName(schema::kVerseTable, &unreadable);
    for (const Matching matching : {Matching::Exact, Matching::Tolerant}) {
        // A missing or unreadable verse table skips the verse columns for both matchings.
        if (verses.isEmpty())
            break;
        const FieldColumn::Fold fold = columnFold(matching);
        // Columns are keyed by matching but word starts by fold. That is why English, which folds
        // the same way under both matchings, gets one index: the second prepare finds the key
        // coming and returns.
        prepare(firstTable.isEmpty() && matching == firstMatching, columns_, columnsComing_,
                std::pair{verses + u'\n' + field, matching}, std::make_shared<FieldColumn>(),
                [verses, field, fold](const SqliteDatabase& database, FieldColumn& column) {
                    return column.load(database, verses, field, nullptr, fold);
                });
    }
    for (const Matching matching : {Matching::Exact, Matching::Tolerant}) {
        for (const QString& written :
             {schema::kArabicTable, schema::kKurdishTable, schema::kEnglishTable}) {
            const QString table = database_->tableName(written, &unreadable);
            if (table.isEmpty())
                continue;
            const FieldColumn::Fold fold = wordStartFold(table, matching);
            prepare(written == firstTable && matching == firstMatching, wordStarts_,
                    wordStartsComing_, std::pair{table + u'\n' + field, fold},
                    std::make_shared<WordStartIndex>(),
                    [table, field, fold](const SqliteDatabase& database, WordStartIndex& index) {
                        return index.load(database, table, field, fold, nullptr);
                    });
        }
    }
    // Orderings run after every read, so each search becomes usable unordered before any is
    // ordered.
    reads.insert(reads.end(), orders.begin(), orders.end());
    reads.push_back([this](const SqliteDatabase*) {
        QMetaObject::invokeMethod(this, &RecordSource::searchesPrepared, Qt::QueuedConnection);
    });
    // While preparation_ is set, finishMaking leaves values loaded on this thread unordered.
    preparation_ = std::make_unique<ReadingThread>(database_->path(), std::move(reads));
}

template <typename Cache, typename Values>
void RecordSource::takePrepared(Cache& cache, std::set<typename Cache::key_type>& coming,
                                const typename Cache::key_type& key, std::optional<Values> values) {
    // try_emplace keeps a value already made on demand while this one was coming.
    coming.erase(key);
    if (values)
        cache.try_emplace(key, std::move(*values));
    // A refresh that waited is rerun. If it waits again for another key, refreshedLate is held
    // back until a later arrival completes it.
    if (refreshAwaitsPreparation_) {
        refreshAwaitsPreparation_ = false;
        refresh();
        if (!refreshAwaitsPreparation_)
            emit refreshedLate();
    }
}

template <typename Key>
bool RecordSource::awaitPreparation(const std::set<Key>& coming, const Key& key) const {
    if (!coming.contains(key))
        return false;
    refreshAwaitsPreparation_ = true;
    return true;
}

template <typename Values>
void RecordSource::finishMaking(Values& values) const {
    if (!preparation_)
        values.order();
}

// Cached under the name as written. A shape holds the stored table name, its field names and a
// statement reading one row by rowid. Failures are not cached, so the next call tries again.
const RecordSource::TableShape* RecordSource::tableShape(const QString& written, QString* why) {
    if (auto known = tables_.find(written); known != tables_.end())
        return &known->second;
    QString unreadable;
    const QString table = database_->tableName(written, &unreadable);
    // A non-empty unreadable means the schema read failed, which differs from the table not
    // existing.
    if (!unreadable.isEmpty()) {
        readFailed(why);
        return nullptr;
    }
    if (table.isEmpty()) {
        fail(why, QStringLiteral("no table named %1").arg(written));
        return nullptr;
    }
    TableShape shape{table, database_->columnNames(table), {}};
    shape.rowStatement = database_->prepare(
        QStringLiteral("SELECT * FROM %1 WHERE rowid = ?1").arg(quotedIdentifier(table)));
    // Every table has a field: none means the schema could not be read.
    if (shape.fields.isEmpty() || !shape.rowStatement.isValid()) {
        readFailed(why);
        return nullptr;
    }
    return &tables_.emplace(written, std::move(shape)).first->second;
}

// Selects into locals first, so a failing or waiting refresh leaves the current record set and
// position unchanged. A waiting refresh returns true, and takePrepared calls it again once the
// values arrive.
bool RecordSource::refresh(QString* why) {
    refreshUnread_ = false;
    refreshAwaitsPreparation_ = false;
    const TableShape* shape = nullptr;
    std::vector<qint64> rowIds;
    const bool selected = selectRecordSet(shape, rowIds, why);
    if (refreshAwaitsPreparation_)
        return true;
    if (!selected)
        return false;

    // The tables are only read, so the rows already read stay valid for the same table.
    if (shape != shape_)
        rowCache_.clear();
    shape_ = shape;
    rowIds_ = std::move(rowIds);
    if (rowIds_.empty()) {
        position_ = -1;
        bof_ = eof_ = true;
    } else {
        position_ = 0;
        bof_ = eof_ = false;
    }
    emit recordSetChanged();
    emit currentChanged();
    return true;
}

// A table source lists every rowid in rowid order. A field source picks one of three searches:
// ranked words in any order on the searched field, word starts on an explanation table, or a
// pattern over the field's column. Either way the ordinal range is applied last.
bool RecordSource::selectRecordSet(const TableShape*& shape, std::vector<qint64>& rowIds,
                                   QString* why) {
    QString reason;
    const std::optional<RecordSourceText> text = parseRecordSourceText(recordSource_, &reason);
    if (!text)
        return fail(why, reason);
    shape = tableShape(text->table, why);
    if (!shape)
        return false;
    const QString& table = shape->table;

    if (text->kind == RecordSourceText::Kind::Table) {
        SqliteStatement all = database_->prepare(
            QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(quotedIdentifier(table)));
        if (!all.isValid())
            return readFailed(why);
        while (all.step())
            rowIds.push_back(all.columnInt64(0));
        if (all.failed())
            return readFailed(why);
    } else {
        const qsizetype field = fieldIndex(shape->fields, text->field);
        if (field < 0)
            return fail(why, QStringLiteral("no field named %1").arg(text->field));
        // The field name is compared without case, so a record source may write it in any case.
        const bool anyOrder = wordsInAnyOrder_ && shape->fields[field].compare(
                                                      schema::kSearched, Qt::CaseInsensitive) == 0;
        const bool selected =
            anyOrder ? selectRankedRowIds(table, shape->fields[field], text->pattern, rowIds, why)
            : isExplanationTable(text->table)
                ? selectWordStartRowIds(table, shape->fields[field], text->pattern, rowIds, why)
                : selectRowIds(table, shape->fields[field], text->pattern, rowIds, why);
        if (!selected)
            return false;
    }
    return keepOrdinalRange(table, rowIds, why);
}

bool RecordSource::keepOrdinalRange(const QString& table, std::vector<qint64>& rowIds,
                                    QString* why) {
    // With no range, or nothing found, there is nothing to narrow.
    if (!ordinalRange_ || rowIds.empty())
        return true;
    if (!rangeRows_ || rangeRows_->table != table || rangeRows_->range != *ordinalRange_) {
        // Read once per range: a keystroke then only looks its rows up.
        SqliteStatement inRange = database_->prepare(
            QStringLiteral("SELECT rowid FROM %1 WHERE CAST(%2 AS INTEGER) BETWEEN ?1 AND ?2 "
                           "ORDER BY rowid")
                .arg(quotedIdentifier(table), quotedIdentifier(schema::kOrdinal)));
        if (!inRange.isValid())
            return readFailed(why);
        inRange.bindInt64(1, ordinalRange_->first);
        inRange.bindInt64(2, ordinalRange_->last);
        RangeRows read{table, *ordinalRange_, {}};
        while (inRange.step())
            read.rowIds.push_back(inRange.columnInt64(0));
        if (inRange.failed())
            return readFailed(why);
        rangeRows_ = std::move(read);
    }
    const std::vector<qint64>& kept = rangeRows_->rowIds;
    // binary_search needs kept sorted, which ORDER BY rowid gives. The order of rowIds, ranked or
    // not, is kept.
    std::erase_if(
        rowIds, [&](qint64 rowId) { return !std::binary_search(kept.begin(), kept.end(), rowId); });
    return true;
}

// Runs a selection under another matching and attached-letters setting, then restores both along
// with a real refresh's waiting flag. It returns 0 when the selection failed or needs values still
// coming.
int RecordSource::countWith(Matching matching, bool attachedLetters) {
    const Matching matchingInForce = matching_;
    const bool attachedInForce = attachedLetters_;
    matching_ = matching;
    attachedLetters_ = attachedLetters;
    // Values still being prepared are not waited for: the count is for a hint, and a refresh
    // already waiting keeps waiting.
    const bool refreshAwaiting = std::exchange(refreshAwaitsPreparation_, false);
    const TableShape* shape = nullptr;
    std::vector<qint64> rowIds;
    const bool selected = selectRecordSet(shape, rowIds, nullptr);
    const bool unread = std::exchange(refreshAwaitsPreparation_, refreshAwaiting);
    matching_ = matchingInForce;
    attachedLetters_ = attachedInForce;
    return selected && !unread ? int(rowIds.size()) : 0;
}

bool RecordSource::selectRowIds(const QString& table, const QString& field,
                                const QString& patternText, std::vector<qint64>& rowIds,
                                QString* why) const {
    // Tolerant matching folds the pattern the same way columnFold folds the column, so both sides
    // are compared folded.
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
        // The pattern is run on each row only if it is more than its head or its head has case
        // variants. Otherwise every row beginning with the head matches.
        const bool filter = !pattern->isPlainPrefix() || !pattern->literalPrefixIsCaseless();
        RowMarks marks(column->size());
        column->forEachBeginningWith(head, [&](size_t row) {
            if (!filter || pattern->matches(column->value(row)))
                marks.mark(row);
        });
        // A row with letters attached is matched as if they were not there, where its word
        // may be read so.
        const QList<AttachedSpelling> spellings =
            attachedSpellingsOf(head, field.compare(schema::kSearched, Qt::CaseInsensitive) == 0);
        // Splits are read only when there are spellings to check.
        const std::vector<quint16>& splits = spellings.isEmpty() ? kNoSplits : verseSplits(*column);
        for (const AttachedSpelling& spelling : spellings) {
            // The row's splits must carry this spelling's bit before the row may be read as the
            // spelling.
            const quint16 bit = quint16(1u << spelling.splitBit());
            column->forEachBeginningWith(spelling.spell(head), [&](size_t row) {
                if (row < splits.size() && (splits[row] & bit) &&
                    (!filter ||
                     pattern->matches(head.left(spelling.dropped) +
                                      column->value(row).mid(spelling.attached.size()).toString())))
                    marks.mark(row);
            });
        }
        // RowMarks lists a row reached by the head and by a spelling only once.
        marks.appendRowIds(*column, rowIds);
        return true;
    }
    // With no literal head, every non-null row is tested.
    for (size_t row = 0; row < column->size(); ++row) {
        if (!column->isNull(row) && pattern->matches(column->value(row)))
            rowIds.push_back(column->rowId(row));
    }
    return true;
}

const WordStartIndex* RecordSource::wordStartIndex(const QString& table, const QString& field,
                                                   QString* why) const {
    // Indexes are keyed by fold, so matchings that fold alike share one.
    const FieldColumn::Fold fold = wordStartFold(table, matching_);
    const std::pair key{table + u'\n' + field, fold};
    auto index = wordStarts_.find(key);
    if (index == wordStarts_.end()) {
        // Returns null without a reason; refreshAwaitsPreparation_ tells the caller it is waiting.
        if (awaitPreparation(wordStartsComing_, key))
            return nullptr;
        WordStartIndex loaded;
        if (!loaded.load(*database_, table, field, fold, why)) {
            readFailed(why);
            return nullptr;
        }
        finishMaking(loaded);
        index = wordStarts_.emplace(key, std::move(loaded)).first;
    }
    return &index->second;
}

bool RecordSource::selectWordStartRowIds(const QString& table, const QString& field,
                                         QStringView pattern, std::vector<qint64>& rowIds,
                                         QString* why) const {
    const WordStartIndex* index = wordStartIndex(table, field, why);
    if (!index)
        return false;
    // A trailing star is dropped, because the index already matches word beginnings.
    if (pattern.endsWith(u'*'))
        pattern.chop(1);
    // A row with several such words is listed once.
    RowMarks marks(index->size());
    forEachExplanationWordFound(table, *index, pattern,
                                [&](size_t row, std::uint32_t) { marks.mark(row); });
    marks.appendRowIds(*index, rowIds);
    return true;
}

FieldColumn::Fold RecordSource::columnFold(Matching matching) {
    // A null fold leaves values as stored.
    return matching == Matching::Tolerant ? foldKeyboardLettersAndForms : nullptr;
}

FieldColumn::Fold RecordSource::wordStartFold(const QString& table) const {
    return wordStartFold(table, matching_);
}

// English folds the same under both matchings; Kurdish uses Sorani folds; every other table uses
// the keyboard-letter folds.
FieldColumn::Fold RecordSource::wordStartFold(const QString& table, Matching matching) {
    const bool tolerant = matching == Matching::Tolerant;
    if (table.compare(schema::kEnglishTable, Qt::CaseInsensitive) == 0)
        return foldEnglish;
    if (table.compare(schema::kKurdishTable, Qt::CaseInsensitive) == 0)
        return tolerant ? foldSoraniAndForms : foldSorani;
    return tolerant ? foldKeyboardLettersAndForms : foldKeyboardLettersAndVowels;
}

// The folded word comes first, then its attached spellings, which apply only for the Arabic table.
QStringList RecordSource::wordStartSpellings(const QString& table, QStringView word) const {
    const QString folded = wordStartFold(table)(word);
    QStringList spellings{folded};
    for (const AttachedSpelling& spelling :
         attachedSpellingsOf(folded, table.compare(schema::kArabicTable, Qt::CaseInsensitive) == 0))
        spellings.append(spelling.spell(folded));
    return spellings;
}

// Visits rows beginning with the folded word, then rows beginning with a spelling whose split bit
// is set. A row reached both ways is visited twice.
void RecordSource::forEachVerseRowFound(const FieldColumn& column, QStringView word,
                                        const std::function<void(size_t row)>& visit) const {
    const QString folded =
        matching_ == Matching::Tolerant ? foldKeyboardLettersAndForms(word) : word.toString();
    column.forEachBeginningWith(folded, visit);
    const QList<AttachedSpelling> spellings = attachedSpellingsOf(folded, true);
    const std::vector<quint16>& splits = spellings.isEmpty() ? kNoSplits : verseSplits(column);
    for (const AttachedSpelling& spelling : spellings) {
        const quint16 bit = quint16(1u << spelling.splitBit());
        column.forEachBeginningWith(spelling.spell(folded), [&](size_t row) {
            if (row < splits.size() && (splits[row] & bit))
                visit(row);
        });
    }
}

void RecordSource::forEachExplanationWordFound(
    const QString& table, const WordStartIndex& index, QStringView word,
    const std::function<void(size_t row, std::uint32_t place)>& visit) const {
    // The splits are keyed by words folded this same way.
    const FieldColumn::Fold fold = wordStartFold(table);
    const QString folded = fold(word);
    index.forEachWordBeginning(folded, visit);
    const QList<AttachedSpelling> spellings =
        attachedSpellingsOf(folded, table.compare(schema::kArabicTable, Qt::CaseInsensitive) == 0);
    if (spellings.isEmpty())
        return;
    const QHash<QString, quint16>& splits = explanationSplits(fold);
    for (const AttachedSpelling& spelling : spellings) {
        const quint16 bit = quint16(1u << spelling.splitBit());
        index.forEachWordBeginning(spelling.spell(folded), [&](size_t row, std::uint32_t place) {
            // A word missing from the splits gets 0 and is skipped.
            if (splits.value(index.wordAt(place).toString()) & bit)
                visit(row, place);
        });
    }
}

QList<AttachedSpelling> RecordSource::attachedSpellingsOf(QStringView word,
                                                          bool searchedHere) const {
    // Empty when attached letters are off, the field is not searched this way, or the word is
    // empty.
    if (!attachedLetters_ || !searchedHere || word.isEmpty())
        return {};
    // Tolerant matching also yields the question's alef.
    return attachedSpellings(word, matching_ == Matching::Tolerant);
}

template <typename Take>
bool RecordSource::readSplits(const QString& table, const QString& field, Take take) const {
    QString unreadable;
    const QString stored = database_->tableName(table, &unreadable);
    if (stored.isEmpty())
        return unreadable.isEmpty();  // no such table: no splits
    SqliteStatement all =
        database_->prepare(QStringLiteral("SELECT %1, %2 FROM %3")
                               .arg(quotedIdentifier(field), quotedIdentifier(schema::kSplits),
                                    quotedIdentifier(stored)));
    while (all.isValid() && all.step())
        take(all, quint16(all.columnInt64(1)));
    return all.isValid() && !all.failed();
}

const std::vector<quint16>& RecordSource::verseSplits(const FieldColumn& column) const {
    // A cached vector is reused while its size matches the column, so positions line up; any other
    // size rebuilds it.
    if (verseSplits_ && verseSplits_->size() == column.size())
        return *verseSplits_;
    std::unordered_map<qint64, quint16> byRowId;
    // What could not be read is read again next time rather than kept unread.
    if (!readSplits(
            schema::kVerseSplitsTable, schema::kSplitRow,
            [&](SqliteStatement& row, quint16 splits) { byRowId[row.columnInt64(0)] = splits; }))
        return kNoSplits;
    // Rows absent from the splits table get 0, so no spelling applies to them.
    std::vector<quint16> splits(column.size(), 0);
    for (size_t row = 0; row < column.size(); ++row) {
        if (auto found = byRowId.find(column.rowId(row)); found != byRowId.end())
            splits[row] = found->second;
    }
    verseSplits_ = std::move(splits);
    return *verseSplits_;
}

const QHash<QString, quint16>& RecordSource::explanationSplits(FieldColumn::Fold fold) const {
    // Cached per fold, because each fold keys the words differently.
    if (auto known = explanationSplits_.find(fold); known != explanationSplits_.end())
        return known->second;
    QHash<QString, quint16> splits;
    // Words that read alike share their splits.
    if (!readSplits(schema::kArabicSplitsTable, schema::kSplitWord,
                    [&](SqliteStatement& row, quint16 wordSplits) {
                        // Splits of words folding to one key are merged: bits 1 and 4 give 5.
                        splits[fold(row.columnText(0))] |= wordSplits;
                    })) {
        // On failure an empty table is returned and nothing is cached.
        static const QHash<QString, quint16> kNone;
        return kNone;
    }
    return explanationSplits_.emplace(fold, std::move(splits)).first->second;
}

// Looks in the cache, then waits for a value still coming, then loads here.
const FieldColumn* RecordSource::column(const QString& table, const QString& field,
                                        QString* why) const {
    // The folded values are a column of their own.
    const std::pair key{table + u'\n' + field, matching_};
    if (auto cached = columns_.find(key); cached != columns_.end())
        return &cached->second;
    if (awaitPreparation(columnsComing_, key))
        return nullptr;
    FieldColumn column;
    if (!column.load(*database_, table, field, why, columnFold(matching_))) {
        readFailed(why);
        return nullptr;
    }
    finishMaking(column);
    return &columns_.emplace(key, std::move(column)).first->second;
}

void RecordSource::clearRecordSet() {
    rowIds_.clear();
    rowCache_.clear();
    position_ = -1;
    bof_ = eof_ = true;
    emit recordSetChanged();
    emit currentChanged();
}

// The position is not checked here; each caller checks its range first.
void RecordSource::setPosition(int position) {
    position_ = position;
    bof_ = eof_ = false;
    emit currentChanged();
}

bool RecordSource::moveFirst() {
    if (rowIds_.empty())
        return false;
    setPosition(0);
    return true;
}

bool RecordSource::moveLast() {
    if (rowIds_.empty())
        return false;
    setPosition(recordCount() - 1);
    return true;
}

// From the last row this moves past the end: position -1 and eof, still returning true. Only from
// eof does it return false. From bof the next row is row 0.
bool RecordSource::moveNext() {
    if (eof_)
        return false;
    if (position_ + 1 < recordCount()) {
        setPosition(position_ + 1);
    } else {
        position_ = -1;
        eof_ = true;
        emit currentChanged();
    }
    return true;
}

// From row 0 this moves before the start: position -1 and bof.
bool RecordSource::movePrevious() {
    if (bof_)
        return false;
    if (eof_) {
        // From past the end the previous row is the last one.
        setPosition(recordCount() - 1);
    } else if (position_ > 0) {
        setPosition(position_ - 1);
    } else {
        position_ = -1;
        bof_ = true;
        emit currentChanged();
    }
    return true;
}

bool RecordSource::moveTo(int position) {
    if (position < 0 || position >= recordCount())
        return false;
    setPosition(position);
    return true;
}

// Needs shape_, which is set only by a successful refresh. The statement is reset before each
// bind. A failed read returns kNoFields and leaves the row out of the cache; the row is remembered
// for readAgain.
const QStringList& RecordSource::row(qint64 rowId) const {
    auto cached = rowCache_.find(rowId);
    if (cached != rowCache_.end())
        return cached->second;
    if (rowCache_.size() >= kRowCacheLimit)
        rowCache_.clear();

    QStringList values;
    SqliteStatement& statement = shape_->rowStatement;
    statement.reset();
    statement.bindInt64(1, rowId);
    if (statement.step()) {
        const int columns = int(shape_->fields.size());
        values.reserve(columns);
        for (int column = 0; column < columns; ++column)
            values.append(statement.columnText(column));
    }
    const bool failed = statement.failed();
    // A row that could not be read now (another program committing) is read again next time.
    if (failed) {
        unreadRow_ = rowId;
        health_.report(false, database_->lastFault(), database_->lastError());
        statement.reset();
        return kNoFields;
    }
    statement.reset();
    if (unreadRow_ == rowId)
        unreadRow_.reset();
    return rowCache_.emplace(rowId, std::move(values)).first->second;
}

// Marks the refresh unread so readAgain refreshes, reports the fault to health, and passes the
// database's error on as the reason.
bool RecordSource::readFailed(QString* why) const {
    const QString reason = database_->lastError();
    refreshUnread_ = true;
    health_.report(false, database_->lastFault(), reason);
    return fail(why, reason);
}

// Health is reported good only when neither the refresh nor the remembered row is still unread.
void RecordSource::readAgain() {
    if (refreshUnread_)
        refresh();
    if (unreadRow_)
        row(*unreadRow_);
    if (!refreshUnread_ && !unreadRow_)
        health_.report(true);
}

// The row is a position in the record set, not a rowid; out of range gives empty text. A row with
// too few fields gives empty text for the missing ones.
QString RecordSource::value(int row, int column) const {
    if (row < 0 || row >= recordCount() || column < 0)
        return {};
    const QStringList& values = this->row(rowIds_[size_t(row)]);
    return column < values.size() ? values[column] : QString();
}

QString RecordSource::field(const QString& name) const {
    // Before the first row or past the last, there is no current row, so the value is empty.
    if (position_ < 0)
        return {};
    const qsizetype column = fieldIndex(fieldNames(), name);
    return column < 0 ? QString() : value(position_, int(column));
}
