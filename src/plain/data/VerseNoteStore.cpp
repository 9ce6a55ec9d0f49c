#include "data/VerseNoteStore.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "corpus/SurahCatalogue.h"
#include "database/SqliteDatabase.h"
#include "database/WhyFailed.h"

using namespace Qt::StringLiterals;

namespace {

// Long enough for another program's write or backup to finish, short enough for the reader
// waiting on a save.
constexpr int kLockWaitMs = 3000;

const QStringList kColumns = {u"Surah"_s, u"Verse"_s, u"Bookmark"_s, u"Note"_s, u"Changed"_s};

// The schema in one transaction: a kill while it is made leaves a file without tables, which the
// next start makes again.
bool makeSchema(SqliteDatabase& database) {
    return database.execute(u"BEGIN IMMEDIATE") &&
           database.execute(
               u"CREATE TABLE Notes (Surah INTEGER NOT NULL, Verse INTEGER NOT NULL, "
               u"Bookmark INTEGER NOT NULL, Note TEXT NOT NULL, "
               u"Changed INTEGER NOT NULL, PRIMARY KEY (Surah, Verse))") &&
           database.execute(u"COMMIT");
}

// Why `database` is no notes database; empty when it is one, or has no tables yet.
QString unfitSchema(const SqliteDatabase& database) {
    QString why;
    if (!database.passesQuickCheck(&why))
        return why;
    const QString table = database.tableName(u"Notes", &why);
    if (!why.isEmpty())
        return why;
    if (table.isEmpty()) {
        const QString tables = database.firstText(u"SELECT count(*) FROM sqlite_master", &why);
        return tables == u"0" ? QString() : VerseNoteStore::tr("it holds other tables than notes");
    }
    const QStringList columns = database.columnNames(table);
    for (const QString& column : kColumns) {
        if (fieldIndex(columns, column) < 0)
            return VerseNoteStore::tr("its notes table has no field %1").arg(column);
    }
    return {};
}

// A name beside `path` that no file has yet.
QString damagedName(const QString& path) {
    const QString base =
        path + u".damaged-"_s + QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss"_s);
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + u'-' + QString::number(n);
    return name;
}

// Moves the file, with the journal that belongs to it, out of the way of a new one.
bool moveAside(const QString& path, QString* movedTo) {
    *movedTo = damagedName(path);
    if (!QFile::rename(path, *movedTo))
        return false;
    for (const QString& suffix : {u"-journal"_s, u"-wal"_s}) {
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, *movedTo + suffix);
    }
    return true;
}

}  // namespace

VerseNoteStore::VerseNoteStore(std::unique_ptr<SqliteDatabase> database)
    : database_(std::move(database)) {}

VerseNoteStore::~VerseNoteStore() = default;

const QString& VerseNoteStore::path() const {
    return database_->path();
}

bool VerseNoteStore::isReadOnly() const {
    return database_->isReadOnly();
}

StorageFault VerseNoteStore::lastFault() const {
    return database_->lastFault();
}

std::unique_ptr<VerseNoteStore> VerseNoteStore::open(const QString& path,
                                                     NotesFileProblem* problem) {
    using Kind = NotesFileProblem::Kind;
    *problem = {};
    problem->path = path;
    auto fail = [&](const QString& why) -> std::unique_ptr<VerseNoteStore> {
        problem->kind = Kind::NotKept;
        problem->detail = why;
        return nullptr;
    };
    const QFileInfo file(path);
    if (file.isDir())
        return fail(tr("it is a folder"));
    if (file.exists() && !file.isReadable())
        return fail(tr("the file cannot be read"));
    // A kill before the first write leaves an empty file: nothing to keep.
    if (file.exists() && file.size() == 0)
        QFile::remove(path);

    QString why;
    std::unique_ptr<SqliteDatabase> database;
    if (QFileInfo::exists(path)) {
        StorageFault fault = StorageFault::Other;
        database =
            SqliteDatabase::open(path, SqliteDatabase::Mode::ReadWrite, &why, kLockWaitMs, &fault);
        if (database) {
            why = unfitSchema(*database);
            if (!why.isEmpty())
                fault = database->lastFault();
        }
        // A file another program holds past the wait is no damaged one: it stays where it is.
        if (fault == StorageFault::InUse)
            return fail(tr("another program holds it: %1").arg(why));
        if (!database || !why.isEmpty()) {
            database.reset();
            QString movedTo;
            if (!moveAside(path, &movedTo))
                return fail(tr("%1, and it cannot be moved aside").arg(why));
            problem->kind = Kind::MovedAside;
            problem->detail = why;
            problem->movedTo = movedTo;
        }
    }
    if (!database) {
        database = SqliteDatabase::open(path, SqliteDatabase::Mode::Create, &why, kLockWaitMs);
        if (!database)
            return fail(why);
    }
    // Each change waits until it is on the disk; a journal the kill left behind is rolled back
    // by the next open.
    if (!database->execute(u"PRAGMA journal_mode = DELETE") ||
        !database->execute(u"PRAGMA synchronous = FULL"))
        return fail(database->lastError());
    QString unread;
    if (database->tableName(u"Notes", &unread).isEmpty() && !makeSchema(*database))
        return fail(database->lastError());
    if (database->isReadOnly())
        problem->kind = Kind::ReadOnly;

    return std::unique_ptr<VerseNoteStore>(new VerseNoteStore(std::move(database)));
}

namespace {

// The note's column as read: whole, or cut to one character more than is shown, so that a
// longer note is known to be cut without the length of all of it.
QString noteColumn(int noteLength) {
    return noteLength == VerseNoteStore::kWholeNote ? u"Note"_s
                                                    : u"substr(Note, 1, %1)"_s.arg(noteLength + 1);
}

QString selectNotes(int noteLength, QStringView condition) {
    return u"SELECT Surah, Verse, Bookmark, %1, Changed FROM Notes %2 ORDER BY Surah, Verse"_s.arg(
        noteColumn(noteLength), condition);
}

// The row's note, unless it names no verse.
std::optional<VerseNote> noteOfRow(const SqliteStatement& row, int noteLength) {
    const qint64 surah = row.columnInt64(0), verse = row.columnInt64(1);
    if (!SurahCatalogue::instance().holdsVerse(surah, verse))
        return std::nullopt;
    QString text = row.columnText(3);
    if (noteLength != VerseNoteStore::kWholeNote && text.size() > noteLength) {
        text.truncate(noteLength);
        text += u'…';
    }
    return VerseNote{int(surah), int(verse), row.columnInt64(2) != 0, text,
                     QDateTime::fromMSecsSinceEpoch(row.columnInt64(4), Qt::UTC)};
}

}  // namespace

std::optional<VerseNote> VerseNoteStore::find(int surah, int verse, int noteLength) const {
    SqliteStatement row =
        database_->prepare(selectNotes(noteLength, u"WHERE Surah = ?1 AND Verse = ?2"));
    row.bindInt64(1, surah);
    row.bindInt64(2, verse);
    if (!row.step())
        return std::nullopt;
    return noteOfRow(row, noteLength);
}

std::vector<VerseNote> VerseNoteStore::all(int* leftOut, int noteLength) const {
    SqliteStatement rows = database_->prepare(selectNotes(noteLength, {}));
    std::vector<VerseNote> notes;
    int unreal = 0;
    while (rows.step()) {
        if (std::optional<VerseNote> note = noteOfRow(rows, noteLength))
            notes.push_back(std::move(*note));
        else
            ++unreal;
    }
    if (leftOut)
        *leftOut = unreal;
    return notes;
}

std::vector<std::pair<int, int>> VerseNoteStore::versesWhoseNoteHolds(const QString& text) const {
    SqliteStatement rows =
        database_->prepare(u"SELECT Surah, Verse FROM Notes WHERE Note LIKE ?1 ESCAPE '\\'");
    QString escaped = text;
    for (const QString& special : {u"\\"_s, u"%"_s, u"_"_s})
        escaped.replace(special, u'\\' + special);
    rows.bindText(1, u'%' + escaped + u'%');
    std::vector<std::pair<int, int>> verses;
    while (rows.step()) {
        const qint64 surah = rows.columnInt64(0), verse = rows.columnInt64(1);
        if (SurahCatalogue::instance().holdsVerse(surah, verse))
            verses.emplace_back(int(surah), int(verse));
    }
    return verses;
}

bool VerseNoteStore::write(const VerseNote& note) {
    SqliteStatement statement =
        note.isEmpty() ? database_->prepare(u"DELETE FROM Notes WHERE Surah = ?1 AND Verse = ?2")
                       : database_->prepare(
                             u"INSERT OR REPLACE INTO Notes (Surah, Verse, Bookmark, Note, "
                             u"Changed) VALUES (?1, ?2, ?3, ?4, ?5)");
    if (!statement.isValid())
        return false;
    statement.bindInt64(1, note.surah);
    statement.bindInt64(2, note.verse);
    if (!note.isEmpty()) {
        statement.bindInt64(3, note.bookmark ? 1 : 0);
        // A null text would bind as NULL, which the table refuses.
        statement.bindText(4, note.note.isNull() ? QStringView(u"") : QStringView(note.note));
        statement.bindInt64(5, note.changed.toMSecsSinceEpoch());
    }
    statement.step();
    return !statement.failed();
}

bool VerseNoteStore::put(const VerseNote& note, QString* why) {
    // A statement alone is a transaction of its own.
    if (write(note))
        return true;
    return ::fail(why, u"%1: %2"_s.arg(path(), database_->lastError()));
}

bool VerseNoteStore::setBookmark(int surah, int verse, bool bookmark, QString* why) {
    VerseNote note = find(surah, verse).value_or(VerseNote{surah, verse, false, {}, {}});
    note.bookmark = bookmark;
    note.changed = QDateTime::currentDateTimeUtc();
    return put(note, why);
}

bool VerseNoteStore::setNote(int surah, int verse, const QString& text, QString* why) {
    VerseNote note = find(surah, verse).value_or(VerseNote{surah, verse, false, {}, {}});
    note.note = text;
    note.changed = QDateTime::currentDateTimeUtc();
    return put(note, why);
}

bool VerseNoteStore::remove(int surah, int verse, QString* why) {
    return put(VerseNote{surah, verse, false, {}, {}}, why);
}

std::optional<VerseNoteStore::MergeCount> VerseNoteStore::merge(const std::vector<VerseNote>& notes,
                                                                QString* why) {
    auto failed = [&]() -> std::optional<MergeCount> {
        tellWhy(why, u"%1: %2"_s.arg(path(), database_->lastError()));
        if (database_->inTransaction())
            database_->execute(u"ROLLBACK");
        return std::nullopt;
    };
    if (!database_->execute(u"BEGIN IMMEDIATE"))
        return failed();
    MergeCount count;
    for (const VerseNote& note : notes) {
        // A row with neither bookmark nor text holds nothing to take; written, it would delete.
        if (note.isEmpty())
            continue;
        const std::optional<VerseNote> here = find(note.surah, note.verse);
        if (here && here->changed >= note.changed) {
            ++count.kept;
            continue;
        }
        if (!write(note))
            return failed();
        ++count.taken;
    }
    if (!database_->execute(u"COMMIT"))
        return failed();
    return count;
}
