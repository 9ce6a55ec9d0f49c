/*
 * Presents a record source's record set as a table model. Each column name is resolved once to a
 * field index, and cells read their values from the source row by row, on demand. When the
 * source's record set changes, the model resets and resolves the names again, since the new set
 * may have other fields. showColumnAs replaces one column's value with text a callback builds from
 * other fields, and every cell is cut to kShownLength characters.
 */
#include "data/RecordSetModel.h"

#include "data/RecordSource.h"
#include "database/SqliteDatabase.h"

namespace {
constexpr qsizetype kShownLength = 120;
}

RecordSetModel::RecordSetModel(RecordSource* source, QStringList columns, QObject* parent)
    : QAbstractTableModel(parent), source_(source), columns_(std::move(columns)) {
    resolveColumns();
    connect(source_, &RecordSource::recordSetChanged, this, [this] {
        beginResetModel();
        resolveColumns();
        endResetModel();
    });
    // Rows that could not be read showed empty; now they read as they are.
    connect(&source_->health(), &StorageHealth::storageRecovered, this, [this] {
        // The guard keeps index() from being asked for row or column -1 when the set is empty.
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
}

void RecordSetModel::resolveColumns() {
    fieldIndexes_.clear();
    for (const QString& column : columns_)
        fieldIndexes_.append(int(fieldIndex(source_->fieldNames(), column)));
    shownFieldIndexes_.clear();
    for (const QString& field : shownFields_)
        shownFieldIndexes_.append(int(fieldIndex(source_->fieldNames(), field)));
}

int RecordSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : source_->recordCount();
}

int RecordSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant RecordSetModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // A cell shows far fewer characters than a whole verse; shaping the rest only to elide
    // it cost more than the search itself.
    if (shown_ && index.column() == shownColumn_) {
        QStringList values;
        for (const int field : shownFieldIndexes_)
            values.append(source_->value(index.row(), field));
        return shown_(values).left(kShownLength);
    }
    // A column beyond fieldIndexes_ reads index -1, so it shows empty.
    return source_->value(index.row(), fieldIndexes_.value(index.column(), -1)).left(kShownLength);
}

void RecordSetModel::showColumnAs(const QString& column, const QStringList& fields,
                                  ShownText shown) {
    shownColumn_ = columnOf(column);
    shownFields_ = fields;
    shown_ = std::move(shown);
    // The new fields are resolved here, since data() reads only resolved indexes.
    resolveColumns();
    if (rowCount() > 0 && shownColumn_ >= 0)
        emit dataChanged(index(0, shownColumn_), index(rowCount() - 1, shownColumn_));
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::AccessibleTextRole && orientation == Qt::Horizontal)
        return accessibleHeaders_.value(section);
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return columns_.value(section);
    // The vertical header numbers rows from 1.
    return section + 1;
}

bool RecordSetModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                                   int role) {
    if (role != Qt::AccessibleTextRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columns_.size())
        return false;
    // The list grows to the column count, so any column can be set first, and columns never set
    // read empty.
    accessibleHeaders_.resize(columns_.size());
    accessibleHeaders_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}
