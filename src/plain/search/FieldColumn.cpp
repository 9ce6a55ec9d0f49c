/*
 * Holds one field of a table in memory. load() fills three parallel per-row arrays (rowid, null
 * flag, where the value ends) and appends every value to one shared string. order() may be called
 * after load() to sort the indices of non-null rows by their values, which firstNotBefore() then
 * searches by halving. Until order() runs, byValue_ stays empty.
 */
#include "search/FieldColumn.h"

#include <algorithm>
#include <string_view>

#include "database/WhyFailed.h"

namespace {

// Code-unit order: every text that begins with a given head sorts in one run after it.
std::u16string_view units(QStringView text) {
    // Wraps the same code units without copying, and its less-than compares them one unit at a
    // time.
    return {text.utf16(), size_t(text.size())};
}

}  // namespace

SqliteStatement selectInRowidOrder(const SqliteDatabase& database, const QString& table,
                                   const QString& field) {
    return database.prepare(QStringLiteral("SELECT rowid, %2 FROM %1 ORDER BY rowid")
                                .arg(quotedIdentifier(table), quotedIdentifier(field)));
}

bool FieldColumn::load(const SqliteDatabase& database, const QString& table, const QString& field,
                       QString* why, Fold fold) {
    SqliteStatement all = selectInRowidOrder(database, table, field);
    if (!all.isValid())
        return fail(why, database.lastError());
    // step() returning false ends the loop both at the last row and on an error; failed() below
    // tells the two apart.
    while (all.step()) {
        rowIds_.push_back(all.columnInt64(0));
        nulls_.push_back(all.columnIsNull(1));
        text_ += fold ? fold(all.columnText(1)) : all.columnText(1);
        // Each entry is a running total, so a row's value begins where the previous one ends.
        // Values "ab", "", "c" give ends 2, 2, 3, and row 1 becomes mid(2, 0), which is empty.
        ends_.push_back(text_.size());
    }
    if (all.failed())
        return fail(why, database.lastError());
    return true;
}

void FieldColumn::order() {
    for (std::uint32_t row = 0; row < rowIds_.size(); ++row) {
        if (!nulls_[row])
            byValue_.push_back(row);
    }
    // Null rows were left out above, so every sorted index has a value.
    std::sort(byValue_.begin(), byValue_.end(), [this](std::uint32_t a, std::uint32_t b) {
        return units(value(a)) < units(value(b));
    });
    ordered_ = true;
}

QStringView FieldColumn::value(size_t row) const {
    const qsizetype begin = row == 0 ? 0 : ends_[row - 1];
    return QStringView(text_).mid(begin, ends_[row] - begin);
}

std::vector<std::uint32_t>::const_iterator FieldColumn::firstNotBefore(QStringView head) const {
    // Any value that begins with head sorts at or after head, and all such values come before any
    // greater value that does not. The rows found from here on therefore stop at the first value
    // that fails startsWith.
    return std::lower_bound(byValue_.begin(), byValue_.end(), units(head),
                            [this](std::uint32_t row, std::u16string_view wanted) {
                                return units(value(row)) < wanted;
                            });
}
