/*
 * Keeps a note draft as a small JSON object of surah, verse and note in a file named after the
 * notes file. It is read back only when it names a verse that the catalogue holds.
 */
#include "data/NoteDraft.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "corpus/SurahCatalogue.h"
#include "database/WhyFailed.h"

using namespace Qt::StringLiterals;

QString NoteDraft::pathBeside(const QString& notesPath) {
    const QFileInfo notes(notesPath);
    // "notes.db" gives "notes-draft.json" in the same folder; completeBaseName drops only the last
    // suffix.
    return notes.dir().filePath(notes.completeBaseName() + u"-draft.json"_s);
}

bool NoteDraft::keep(const QString& notesPath, QString* why) const {
    const QJsonObject draft{{u"surah"_s, surah}, {u"verse"_s, verse}, {u"note"_s, text}};
    // Written beside and renamed over the old one: an end cut short leaves the old draft or none.
    QSaveFile file(pathBeside(notesPath));
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(draft).toJson()) >= 0 &&
        file.commit())
        return true;
    return fail(why, file.errorString());
}

std::optional<NoteDraft> NoteDraft::find(const QString& notesPath) {
    QFile file(pathBeside(notesPath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A missing or unparsable document yields an empty object, whose absent surah and verse read
    // as 0.
    const QJsonObject draft = QJsonDocument::fromJson(file.readAll()).object();
    const qint64 surah = draft.value(u"surah"_s).toInteger(),
                 verse = draft.value(u"verse"_s).toInteger();
    // A note that is not a string refuses the whole draft instead of restoring empty text.
    if (!SurahCatalogue::instance().holdsVerse(surah, verse) || !draft.value(u"note"_s).isString())
        return std::nullopt;
    return NoteDraft{int(surah), int(verse), draft.value(u"note"_s).toString()};
}

void NoteDraft::discard(const QString& notesPath) {
    // The result is ignored, so discarding when no draft exists does nothing.
    QFile::remove(pathBeside(notesPath));
}
