#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class SqliteDatabase;
class SqliteStatement;

// Reads a table a database may lack, row by row: its `fields` in the order `orderBy` (what
// follows ORDER BY, written of the schema's names), each row handed to `take` with its columns
// in the order of `fields`. False when the table is absent or lacks a field, when a row cannot
// be read, or when `take` refuses a row (returns false): the caller then keeps none of it.
bool readTableRows(const SqliteDatabase& database, const QString& table, const QStringList& fields,
                   const QString& orderBy,
                   const std::function<bool(const SqliteStatement& row)>& take);
