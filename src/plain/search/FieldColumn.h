#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "database/SqliteDatabase.h"

// One field of a whole table held in memory, read once: every pattern is matched here instead
// of through the database on every keystroke. Rows are kept in rowid order, and once ordered
// also by value so that the rows beginning with a text are found by halving; until then they
// are looked through one by one, with the same outcome.
// Every row's rowid and `field` of `table`, in rowid order; invalid on error.
SqliteStatement selectInRowidOrder(const SqliteDatabase& database, const QString& table,
                                   const QString& field);

class FieldColumn {
  public:
    // What a value is held as; none keeps it as stored.
    using Fold = QString (*)(QStringView);

    // False (with *why) when the table or field cannot be read.
    bool load(const SqliteDatabase& database, const QString& table, const QString& field,
              QString* why, Fold fold = nullptr);
    // Orders the rows by value: the costly part of making a column.
    void order();
    bool isOrdered() const { return ordered_; }

    size_t size() const { return rowIds_.size(); }
    qint64 rowId(size_t row) const { return rowIds_[row]; }
    bool isNull(size_t row) const { return nulls_[row]; }
    QStringView value(size_t row) const;

    // The rows whose value begins with one of `heads` code unit for code unit, each with the
    // index of that head, in no set order. Until ordered, the rows are looked through once for
    // all the heads.
    template <typename Visit>
    void forEachBeginningWith(const QStringList& heads, Visit visit) const {
        if (!ordered_) {
            QString firstLetters;  // most values begin with none of them
            bool anyEmpty = false;
            for (const QString& head : heads) {
                anyEmpty = anyEmpty || head.isEmpty();
                if (!head.isEmpty() && !firstLetters.contains(head.front()))
                    firstLetters += head.front();
            }
            for (size_t row = 0; row < size(); ++row) {
                const QStringView text = value(row);
                if (isNull(row) ||
                    (!anyEmpty && (text.isEmpty() || !firstLetters.contains(text.front()))))
                    continue;
                for (qsizetype head = 0; head < heads.size(); ++head) {
                    if (text.startsWith(heads[head], Qt::CaseSensitive))
                        visit(row, head);
                }
            }
            return;
        }
        for (qsizetype head = 0; head < heads.size(); ++head) {
            for (auto it = firstNotBefore(heads[head]);
                 it != byValue_.end() && value(*it).startsWith(heads[head], Qt::CaseSensitive);
                 ++it)
                visit(size_t(*it), head);
        }
    }

  private:
    std::vector<std::uint32_t>::const_iterator firstNotBefore(QStringView head) const;

    std::vector<qint64> rowIds_;
    std::vector<bool> nulls_;
    QString text_;                        // all values back to back
    std::vector<qsizetype> ends_;         // where each value ends in `text_`
    std::vector<std::uint32_t> byValue_;  // rows with a value, by value in code-unit order
    bool ordered_ = false;
};
