#include "data/FileSave.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QSaveFile>
#include <cerrno>

#include "database/WhyFailed.h"

namespace FileSave {

namespace {

// The system's words for a failure (Qt gives them as strerror does), for the common causes in
// the interface language.
QString causeOf(const QString& systemWords) {
    struct Known {
        int code;
        const char* cause;
    };
    static const Known kKnown[] = {
        {ENOSPC, QT_TRANSLATE_NOOP("FileSave", "the disk is full")},
        {EDQUOT, QT_TRANSLATE_NOOP("FileSave", "the disk is full")},
        {EFBIG, QT_TRANSLATE_NOOP("FileSave", "the file is too large for that disk")},
        {EROFS, QT_TRANSLATE_NOOP("FileSave", "the disk is write-protected")},
        {EACCES, QT_TRANSLATE_NOOP("FileSave", "you may not write to that folder")},
        {EPERM, QT_TRANSLATE_NOOP("FileSave", "you may not write to that folder")},
        {ENOENT, QT_TRANSLATE_NOOP("FileSave", "the folder does not exist")},
        {EIO, QT_TRANSLATE_NOOP("FileSave", "the disk could not be written")},
    };
    for (const Known& known : kKnown) {
        if (systemWords == qt_error_string(known.code))
            return QCoreApplication::translate("FileSave", known.cause);
    }
    return QCoreApplication::translate("FileSave", "the system reports: %1").arg(systemWords);
}

}  // namespace

bool save(const QString& path, const Writer& write, QString* why) {
    QSaveFile file(path);
    const auto failed = [&](const QString& cause) {
        file.cancelWriting();  // removes what was written
        return fail(why, cause);
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(causeOf(file.errorString()));
    const bool written = write(file);
    if (file.error() != QFileDevice::NoError)
        return failed(causeOf(file.errorString()));
    if (!written)
        return failed(
            QCoreApplication::translate("FileSave", "the writing stopped before the end"));
    // The last writes wait in the file's buffer. commit() would flush it while closing, and
    // put the file in place and report success even when that flush fails (a full disk):
    // only an error in write() itself stops it. So the buffer goes out here, and the disk
    // confirms it holds the file before it replaces the earlier one.
    if (!file.flush())
        return failed(causeOf(file.errorString()));
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return failed(causeOf(qt_error_string(errno)));
    if (!file.commit())
        return fail(why, causeOf(file.errorString()));
    return true;
}

bool save(const QString& path, const QByteArray& bytes, QString* why) {
    return save(
        path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, why);
}

}  // namespace FileSave
