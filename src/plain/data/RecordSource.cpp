/*
 * Turns a record source text into a list of row ids, then reads the rows on demand through one
 * prepared statement per table and caches them. refresh() parses the text, resolves the table once
 * per written name, and has the search select the rows and trim them to the ordinal range. A
 * failed read leaves retry state that readAgain() acts on when StorageHealth calls it. The move
 * methods keep position_, bof_ and eof_ in step: position_ is -1 whenever no row is current.
 */
#include "data/RecordSource.h"

#include <utility>

#include "data/QueryText.h"
#include "database/Schema.h"
#include "database/WhyFailed.h"

namespace {

constexpr size_t kRowCacheLimit = 4096;

}  // namespace

RecordSource::RecordSource(std::shared_ptr<SqliteDatabase> database, QString recordSource,
                           QObject* parent)
    : QObject(parent), database_(std::move(database)), recordSource_(std::move(recordSource)) {
    connect(&search_, &Search::searchesPrepared, this, &RecordSource::searchesPrepared);
    // A refresh that waited for the preparation is done now.
    connect(&search_, &Search::awaitedValuesIn, this, [this] {
        refresh();
        // The search may still be waiting after this refresh, and refreshedLate is emitted only
        // once it no longer waits.
        if (!search_.refreshWaits())
            emit refreshedLate();
    });
}

RecordSource::~RecordSource() = default;

const RecordSource::TableShape* RecordSource::tableShape(const QString& written, QString* why) {
    // Tables are cached by the name as written, so two spellings of one table each get their own
    // entry and statement.
    if (auto known = tables_.find(written); known != tables_.end())
        return &known->second;
    QString unreadable;
    const QString table = database_->tableName(written, &unreadable);
    // A non-empty unreadable means the schema could not be read, which differs from an empty name
    // meaning no such table.
    if (!unreadable.isEmpty()) {
        readFailed(why);
        return nullptr;
    }
    if (table.isEmpty()) {
        fail(why, tr("no table named %1").arg(written));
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
    // std::map keeps its elements' addresses, so the returned pointer stays valid as other tables
    // are added.
    return &tables_.emplace(written, std::move(shape)).first->second;
}

bool RecordSource::refresh(QString* why) {
    refreshUnread_ = false;
    search_.beginRefresh();
    const TableShape* shape = nullptr;
    std::vector<qint64> rowIds;
    const bool selected = selectRecordSet(shape, rowIds, why);
    // While the search waits for prepared values, the record set and current record stay and true
    // is returned. The awaitedValuesIn handler refreshes again later.
    if (search_.refreshWaits())
        return true;
    if (!selected)
        return false;

    // The tables are only read, so the rows already read stay valid for the same table.
    if (shape != shape_)
        rowCache_.clear();
    shape_ = shape;
    rowIds_ = std::move(rowIds);
    // An empty set has no current record: position -1 with both bof and eof set.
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
        // Collects every rowid in order; a step that stops on an error is caught by failed()
        // below.
        while (all.step())
            rowIds.push_back(all.columnInt64(0));
        if (all.failed())
            return readFailed(why);
    } else {
        const qsizetype field = fieldIndex(shape->fields, text->field);
        if (field < 0)
            return fail(why, tr("no field named %1").arg(text->field));
        if (!search_.selectRows(table, isExplanationTable(text->table), shape->fields[field],
                                text->pattern, rowIds, why))
            return false;
    }
    return search_.keepOrdinalRange(table, rowIds, why);
}

int RecordSource::countWith(Matching matching, bool attachedLetters) {
    return countAside(matching, attachedLetters, search_.wordsInAnyOrder());
}

int RecordSource::countInAnyOrder() {
    return countAside(search_.matching(), search_.attachedLetters(), true);
}

int RecordSource::countAside(Matching matching, bool attachedLetters, bool anyOrder) {
    // The count is for a hint: values still being prepared are not waited for.
    const TableShape* shape = nullptr;
    std::vector<qint64> rowIds;
    // The selection runs under the given choices through selectAside. Because no why is passed, a
    // failure gives 0 without a reason.
    const bool selected = search_.selectAside(matching, attachedLetters, anyOrder, [&] {
        return selectRecordSet(shape, rowIds, nullptr);
    });
    return selected ? int(rowIds.size()) : 0;
}

QStringList RecordSource::wordsFoundInCurrentVerse() const {
    if (!search_.wordsInAnyOrder() || position_ < 0 || !shape_)
        return {};
    const std::optional<RecordSourceText> text = parseRecordSourceText(recordSource_);
    if (!text || text->kind != RecordSourceText::Kind::Query ||
        text->table.compare(schema::kVerseTable, Qt::CaseInsensitive) != 0 ||
        text->field.compare(schema::kSearched, Qt::CaseInsensitive) != 0)
        return {};
    return search_.wordsFoundInVerse(shape_->table, rowIds_[size_t(position_)], text->pattern);
}

void RecordSource::clearRecordSet() {
    rowIds_.clear();
    rowCache_.clear();
    position_ = -1;
    bof_ = eof_ = true;
    emit recordSetChanged();
    emit currentChanged();
}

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

bool RecordSource::moveNext() {
    if (eof_)
        return false;
    if (position_ + 1 < recordCount()) {
        setPosition(position_ + 1);
    } else {
        // From the last row of 3 (position 2), moveNext leaves position -1 with eof set, and the
        // following moveNext returns false.
        position_ = -1;
        eof_ = true;
        emit currentChanged();
    }
    return true;
}

bool RecordSource::movePrevious() {
    if (bof_)
        return false;
    if (eof_) {
        // From past the end the previous row is the last one.
        setPosition(recordCount() - 1);
    } else if (position_ > 0) {
        setPosition(position_ - 1);
    } else {
        // Stepping back before the first row leaves no current record, with bof set.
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

const QStringList& RecordSource::row(qint64 rowId) const {
    auto cached = rowCache_.find(rowId);
    if (cached != rowCache_.end())
        return cached->second;
    // Once the cache reaches kRowCacheLimit rows, it is dropped whole rather than trimmed.
    if (rowCache_.size() >= kRowCacheLimit)
        rowCache_.clear();

    QStringList values;
    SqliteStatement& statement = shape_->rowStatement;
    // The shared statement is reset before binding, since it may still hold the previous read's
    // state.
    statement.reset();
    statement.bindInt64(1, rowId);
    // A rowid no longer in the table gives no step and no failure, so an empty field list is
    // cached like any row.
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
        // Failed rows are not cached, and kNoFields is a static empty list, so the returned
        // reference stays valid.
        return kNoFields;
    }
    statement.reset();
    if (unreadRow_ == rowId)
        unreadRow_.reset();
    return rowCache_.emplace(rowId, std::move(values)).first->second;
}

bool RecordSource::readFailed(QString* why) const {
    const QString reason = database_->lastError();
    refreshUnread_ = true;
    health_.report(false, database_->lastFault(), reason);
    return fail(why, reason);
}

void RecordSource::readAgain() {
    if (refreshUnread_)
        refresh();
    if (unreadRow_)
        row(*unreadRow_);
    // Health reports a recovery only when neither the refresh nor a row is still waiting to be
    // read again.
    if (!refreshUnread_ && !unreadRow_)
        health_.report(true);
}

QString RecordSource::value(int row, int column) const {
    if (row < 0 || row >= recordCount() || column < 0)
        return {};
    const QStringList& values = this->row(rowIds_[size_t(row)]);
    // A row with fewer fields than the column index, as after a failed read, reads empty.
    return column < values.size() ? values[column] : QString();
}

QString RecordSource::field(const QString& name) const {
    if (position_ < 0)
        return {};
    const qsizetype column = fieldIndex(fieldNames(), name);
    return column < 0 ? QString() : value(position_, int(column));
}
