/*
 * Writes the build's outputs. A plain file goes through FileSave. A database is filled inside one
 * transaction in a sibling ".new" file, which is then renamed over the target, and stale journal
 * files are removed. An existing file can also be moved aside to the first unused backup name.
 * Every failure throws FileError naming the path concerned.
 */
#include "OutputFiles.h"

#include <QFile>
#include <filesystem>
#include <system_error>

#include "CheckedSqlite.h"
#include "corpus/FileError.h"
#include "data/FileSave.h"

namespace {

// Moves `path` to `target`, replacing any file there.
void renameOver(const QString& path, const QString& target) {
    // The error_code overload turns a failure into FileError rather than std::filesystem_error.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(path.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), error);
    if (error)
        throw FileError{
            target, 0,
            QStringLiteral("cannot be replaced (%1)").arg(QString::fromStdString(error.message()))};
}

}  // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QString why;
    if (!FileSave::save(path, bytes, &why))
        throw FileError{path, 0, QStringLiteral("cannot be written (%1)").arg(why)};
}

void replaceDatabase(const QString& path, const std::function<void(SqliteDatabase&)>& fill) {
    // The temporary sits in the same directory as the target, so the rename stays within one
    // filesystem.
    const QString temporary = path + QStringLiteral(".new");
    QFile::remove(temporary);  // left by an interrupted build
    try {
        {
            const std::unique_ptr<SqliteDatabase> db =
                checked::open(temporary, SqliteDatabase::Mode::Create);
            // If fill throws, COMMIT is never reached, and the catch below deletes the half-built
            // file.
            checked::execute(*db, u"BEGIN");
            fill(*db);
            checked::execute(*db, u"COMMIT");
        }
        renameOver(temporary, path);
        // A log or journal left beside the old file would be replayed into the new one.
        for (const char* suffix : {"-wal", "-shm", "-journal"})
            QFile::remove(path + QLatin1StringView(suffix));
    } catch (...) {
        // Runs on any failure, including a failed rename, so the old file at path is left as it
        // was; the exception is then rethrown.
        QFile::remove(temporary);
        throw;
    }
}

QString moveAside(const QString& path, const QString& suffix) {
    const std::filesystem::path from(path.toStdU16String());
    // Tries "path+suffix", then "path+suffix.1", ".2" and so on; for example "A.MDB" with ".old"
    // gives "A.MDB.old", then "A.MDB.old.1".
    for (int number = 0;; ++number) {
        const QString aside =
            path + suffix + (number == 0 ? QString() : u'.' + QString::number(number));
        // A new link fails on any existing name, also one that appears meanwhile.
        std::error_code error;
        std::filesystem::create_hard_link(from, std::filesystem::path(aside.toStdU16String()),
                                          error);
        if (error == std::errc::file_exists)
            continue;
        // Removing the original completes the move. If the removal fails, the new link stays at
        // aside and the error is thrown below.
        if (!error)
            std::filesystem::remove(from, error);
        if (error)
            throw FileError{path, 0,
                            QStringLiteral("cannot be moved aside to %1 (%2)")
                                .arg(aside, QString::fromStdString(error.message()))};
        return aside;
    }
}
