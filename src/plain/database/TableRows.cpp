/*
 * Selects the fields from the table in the given order and hands each row to `take`, stopping at
 * its first refusal.
 */
#include "database/TableRows.h"

#include "database/Schema.h"
#include "database/SqliteDatabase.h"

using namespace Qt::StringLiterals;

bool readTableRows(const SqliteDatabase& database, const QString& table, const QStringList& fields,
                   const QString& orderBy,
                   const std::function<bool(const SqliteStatement& row)>& take) {
    if (database.tableName(table).isEmpty())
        return false;
    SqliteStatement rows = database.prepare(
        u"SELECT %1 FROM %2 ORDER BY %3"_s.arg(schema::fieldList(fields), table, orderBy));
    if (!rows.isValid())
        return false;  // a table of other fields
    while (rows.step()) {
        if (!take(rows))
            return false;
    }
    // A step that ended on an error, rather than past the last row, makes the whole read fail.
    return !rows.failed();
}
