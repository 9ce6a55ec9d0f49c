/*
 * Wraps the SqliteDatabase and SqliteStatement calls that the data build makes, so that any
 * failure throws FileError instead of returning a flag, and callers need no checks of their own.
 * Each message is prefixed "SQLite: " and names the database path. The reason comes from the
 * call's own out-parameter where it has one, otherwise from the database's last error.
 */
#include "CheckedSqlite.h"

#include "corpus/FileError.h"

namespace checked {
namespace {

[[noreturn]] void fail(const QString& file, const QString& reason) {
    throw FileError{file, 0, QStringLiteral("SQLite: %1").arg(reason)};
}

[[noreturn]] void fail(const SqliteDatabase& db) {
    fail(db.path(), db.lastError());
}

}  // namespace

std::unique_ptr<SqliteDatabase> open(const QString& path, SqliteDatabase::Mode mode) {
    QString why;
    std::unique_ptr<SqliteDatabase> db = SqliteDatabase::open(path, mode, &why);
    if (!db)
        fail(path, why);
    return db;
}

void execute(SqliteDatabase& db, QStringView sql) {
    if (!db.execute(sql))
        fail(db);
}

void quickCheck(const SqliteDatabase& db) {
    QString why;
    if (!db.passesQuickCheck(&why))
        fail(db.path(), why);
}

SqliteStatement prepare(const SqliteDatabase& db, QStringView sql) {
    SqliteStatement statement = db.prepare(sql);
    if (!statement.isValid())
        fail(db);
    return statement;
}

QString tableName(const SqliteDatabase& db, QStringView name) {
    QString why;
    const QString table = db.tableName(name, &why);
    // Failure is judged by the reason, not by the result, because an empty result only means no
    // such table.
    if (!why.isEmpty())
        fail(db.path(), why);
    return table;
}

bool step(const SqliteDatabase& db, SqliteStatement& statement) {
    const bool row = statement.step();
    // step() returns false both at the end of the rows and on an error; failed() tells the two
    // apart.
    if (statement.failed())
        fail(db);
    return row;
}

void run(const SqliteDatabase& db, SqliteStatement& statement, const QStringList& values) {
    statement.bindTexts(values);
    // Drains every row, so this suits statements whose rows are not wanted, such as INSERT.
    while (step(db, statement)) {
    }
    // Reset leaves the prepared statement ready to be bound and run again for the next row.
    statement.reset();
}

}  // namespace checked
