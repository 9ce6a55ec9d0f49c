/*
 * Wraps SQLite's C interface. SqliteDatabase owns one connection, opened only after checks on the
 * path and a probe of the schema, and hands out SqliteStatement objects that each own one prepared
 * statement. A statement binds text as UTF-16 with lone surrogate halves replaced, and records a
 * failed bind or step so a caller can tell the end of the rows from an error. lastError and
 * lastFault read the connection's most recent error, so they must be asked before another
 * statement runs on it.
 */
#include "database/SqliteDatabase.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "database/LoneHalf.h"
#include "database/WhyFailed.h"

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), failed_(other.failed_), bindFailed_(other.bindFailed_) {
    // The moved-from object keeps db_ but no statement, so its destructor finalizes nothing.
    other.stmt_ = nullptr;
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The statement held so far is finalized before the other's is taken over.
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = other.stmt_;
        failed_ = other.failed_;
        bindFailed_ = other.bindFailed_;
        other.stmt_ = nullptr;
    }
    return *this;
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

namespace {

// `text` with each half of a UTF-16 pair that stands alone made U+FFFD, lest SQLite take the
// letter after it for its other half.
QString withWholeCharacters(QStringView text) {
    QString whole = text.toString();
    // Each search resumes past the half just replaced. U+FFFD is no surrogate, so "a", lone high
    // half, "b" becomes "a", U+FFFD, "b".
    for (qsizetype at = loneHalfAt(whole); at >= 0; at = loneHalfAt(whole, at + 1))
        whole[at] = QChar::ReplacementCharacter;
    return whole;
}

}  // namespace

// After a failed bind no other is tried, so SQLite's last error stays the one that tells why.
void SqliteStatement::bindText(int index, QStringView text) {
    if (bindFailed_)
        return;
    const QString whole = withWholeCharacters(text);
    // The length given, so a U+0000 in the text is stored with what follows it;
    // SQLITE_TRANSIENT: the statement keeps its own copy.
    bindFailed_ = sqlite3_bind_text16(stmt_, index, whole.utf16(), int(whole.size() * 2),
                                      SQLITE_TRANSIENT) != SQLITE_OK;
}

void SqliteStatement::bindInt64(int index, qint64 value) {
    if (!bindFailed_)
        bindFailed_ = sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK;
}

void SqliteStatement::bindTexts(const QStringList& values) {
    for (qsizetype i = 0; i < values.size(); ++i)
        bindText(int(i + 1), values[i]);
}

// A failed bind marks the step failed without running the statement.
bool SqliteStatement::step() {
    if (bindFailed_) {
        failed_ = true;
        return false;
    }
    const int rc = sqlite3_step(stmt_);
    // SQLITE_DONE ends the rows without failure; any other code besides SQLITE_ROW counts as
    // failure.
    failed_ = rc != SQLITE_ROW && rc != SQLITE_DONE;
    return rc == SQLITE_ROW;
}

// Clears the bindings and both flags, so the statement can be run again with new values.
void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    failed_ = false;
    bindFailed_ = false;
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString SqliteStatement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QString SqliteStatement::columnText(int column) const {
    const void* text = sqlite3_column_text16(stmt_, column);
    if (!text)
        return {};
    // The byte count is asked after the UTF-16 text, so it measures that form; halved, it gives
    // the UTF-16 units.
    const int bytes = sqlite3_column_bytes16(stmt_, column);
    return QString::fromUtf16(static_cast<const char16_t*>(text), bytes / 2);
}

bool SqliteStatement::columnIsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

qint64 SqliteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

namespace {

int openFlags(SqliteDatabase::Mode mode) {
    switch (mode) {
        case SqliteDatabase::Mode::ReadOnly:
            return SQLITE_OPEN_READONLY;
        case SqliteDatabase::Mode::ReadWrite:
            return SQLITE_OPEN_READWRITE;
        case SqliteDatabase::Mode::Create:
            return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    // Unreachable for the three modes; any other value opens read-only.
    return SQLITE_OPEN_READONLY;
}

}  // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const QString& path, Mode mode, QString* why,
                                                     int lockWaitMs, StorageFault* fault) {
    // Stays Other for every failure except a failed probe.
    if (fault)
        *fault = StorageFault::Other;
    auto fail = [&](const QString& reason) -> std::unique_ptr<SqliteDatabase> {
        tellWhy(why, reason);
        return nullptr;
    };
    const QFileInfo file(path);
    // The checks run in order, so a missing file under Create passes them all and is made by
    // SQLite.
    if (mode == Mode::Create && file.exists())
        return fail(QCoreApplication::translate("SqliteDatabase", "the file already exists"));
    if (file.isDir())
        return fail(
            QCoreApplication::translate("SqliteDatabase", "it is a folder, not a database file"));
    if (mode != Mode::Create && !file.isFile())
        return fail(QCoreApplication::translate("SqliteDatabase", "the file does not exist"));
    // SQLite would take an empty file for a database without tables.
    if (mode != Mode::Create && file.size() == 0)
        return fail(
            QCoreApplication::translate("SqliteDatabase", "the file is empty, not a database"));

    // NOMUTEX: SQLite does not serialize this connection, so it must not be used from two threads
    // at once.
    const int flags = openFlags(mode) | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    // Wrapped even on failure, so the handle is closed by the destructor and its message can be
    // read. A null handle reports "out of memory".
    std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(db, path));
    if (rc != SQLITE_OK)
        return fail(database->lastError());

    sqlite3_busy_timeout(db, lockWaitMs);
    // Extended codes let lastFault see SQLITE_READONLY_DBMOVED; sqlite3_errcode still gives the
    // primary code.
    sqlite3_extended_result_codes(db, 1);
    // Reading the schema is what tells a database from any other file.
    SqliteStatement probe = database->prepare(u"SELECT count(*) FROM sqlite_master");
    if (probe.isValid())
        probe.step();
    if (!probe.isValid() || probe.failed()) {
        if (fault)
            *fault = database->lastFault();
        return fail(database->lastError());
    }
    return database;
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close_v2(db_);
}

QString SqliteDatabase::lastError() const {
    if (!db_)
        return QStringLiteral("out of memory");
    return QString::fromUtf8(sqlite3_errmsg(db_));
}

StorageFault SqliteDatabase::lastFault() const {
    // Checked first, since its primary code is SQLITE_READONLY and would otherwise read as
    // ReadOnly.
    if (sqlite3_extended_errcode(db_) == SQLITE_READONLY_DBMOVED)
        return StorageFault::Gone;
    switch (sqlite3_errcode(db_)) {
        case SQLITE_READONLY:
            return StorageFault::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StorageFault::InUse;
        case SQLITE_FULL:
            return StorageFault::DiskFull;
        default:
            return StorageFault::Other;
    }
}

SqliteStatement SqliteDatabase::prepare(QStringView sql) const {
    sqlite3_stmt* stmt = nullptr;
    // An empty SQL text prepares with SQLITE_OK and no statement, which also yields an invalid
    // statement.
    if (sqlite3_prepare16_v2(db_, sql.utf16(), int(sql.size() * 2), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return {};
    }
    return {db_, stmt};
}

bool SqliteDatabase::execute(QStringView sql) {
    SqliteStatement statement = prepare(sql);
    if (!statement.isValid())
        return false;
    // Steps through every row, discarding it; true only when the run ends without error.
    while (statement.step()) {
    }
    return !statement.failed();
}

// Unlike open's, `why` here must not be null. It tells an empty result apart from an error.
QString SqliteDatabase::firstText(QStringView sql, QString* why) const {
    SqliteStatement statement = prepare(sql);
    if (statement.isValid() && statement.step())
        return statement.columnText(0);
    *why = statement.isValid() && !statement.failed()
               ? QCoreApplication::translate("SqliteDatabase", "no result")
               : lastError();
    return {};
}

bool SqliteDatabase::passesQuickCheck(QString* why) const {
    QString error;
    const QString verdict = firstText(u"PRAGMA quick_check", &error);
    if (verdict == u"ok")
        return true;
    // The check names the damage over several lines.
    *why = QCoreApplication::translate("SqliteDatabase", "the file is damaged (%1)")
               .arg(verdict.isEmpty() ? error : verdict.simplified());
    return false;
}

bool SqliteDatabase::isReadOnly() const {
    // SQLite gives 1 for read-only, 0 for writable and -1 for no such database, so only 1 counts.
    return sqlite3_db_readonly(db_, "main") == 1;
}

bool SqliteDatabase::hasMoved() const {
    int moved = 0;
    // A file control that fails counts as not moved.
    return sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
}

bool SqliteDatabase::inTransaction() const {
    // Autocommit is off exactly while a BEGIN is open.
    return sqlite3_get_autocommit(db_) == 0;
}

QString SqliteDatabase::tableName(QStringView name, QString* why) const {
    SqliteStatement statement = prepare(
        u"SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    if (statement.isValid()) {
        statement.bindText(1, name);
        if (statement.step())
            return statement.columnText(0);
        // No row and no error means no such table, and `why` is left untouched.
        if (!statement.failed())
            return {};
    }
    // Reached when preparing or stepping failed.
    tellWhy(why, lastError());
    return {};
}

QStringList SqliteDatabase::columnNames(const QString& table) const {
    QStringList names;
    SqliteStatement statement = prepare(u"SELECT name FROM pragma_table_info(?1) ORDER BY cid");
    if (!statement.isValid())
        return names;
    statement.bindText(1, table);
    while (statement.step())
        names.append(statement.columnText(0));
    return names;
}

qsizetype fieldIndex(const QStringList& fields, QStringView name) {
    // The first field that matches wins.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (QStringView(fields[i]).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Each inner quote is doubled: a"b becomes "a""b".
QString quotedIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
