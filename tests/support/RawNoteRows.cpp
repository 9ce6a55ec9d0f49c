/*
 * Opens the database at `path` read-write and inserts one Notes row per (surah, verse) pair, with
 * bookmark 1, note 'x' and changed 0. It returns false on the first failure.
 */
#include "RawNoteRows.h"

#include "database/SqliteDatabase.h"

bool writeRawNoteRows(const QString& path,
                      std::initializer_list<std::pair<qint64, qint64>> verses) {
    QString why;
    const auto database = SqliteDatabase::open(path, SqliteDatabase::Mode::ReadWrite, &why);
    if (!database)
        return false;
    for (const auto& [surah, verse] : verses) {
        // A statement is prepared for each pair. A failed step returns at once, and rows already
        // inserted are not undone here.
        SqliteStatement insert = database->prepare(
            u"INSERT INTO Notes (Surah, Verse, Bookmark, Note, Changed) "
            u"VALUES (?1, ?2, 1, 'x', 0)");
        insert.bindInt64(1, surah);
        insert.bindInt64(2, verse);
        insert.step();
        if (insert.failed())
            return false;
    }
    // An empty list writes nothing and returns true.
    return true;
}
