/*
 * Writes verse notes out as indented JSON or as CSV, and reads them back from JSON only. The
 * caller supplies a function that turns surah and verse into a reference for each row. Import
 * checks each row's field types, then its surah, verse and time against the surah catalogue. It
 * stops at the first bad note and gives a reason numbered from 1, and nothing is returned then,
 * not even the notes read before it. Times are written in UTC with milliseconds, the same format
 * fromJson parses.
 */
#include "NoteExchange.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "SurahCatalogue.h"
#include "WhyFailed.h"

using namespace Qt::StringLiterals;

namespace NoteExchange {

namespace {

// Key of the top-level array; the writer and the reader share it.
const QString kNotes = u"notes"_s;

QString timeText(const QDateTime& changed) {
    return changed.toUTC().toString(Qt::ISODateWithMs);
}

// RFC 4180: a field with a separator, a quote or a line break is quoted, its quotes doubled.
QString csvField(const QString& field) {
    // A field without a separator, quote or line break is written as it is. Otherwise it is
    // quoted: a"b becomes "a""b", and a, b becomes "a, b".
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r'))
        return field;
    return u'"' + QString(field).replace(u'"', u"\"\""_s) + u'"';
}

// What is wrong with a note read from an export; empty when it can be taken.
QString fault(const VerseNote& note) {
    // Surahs run from 1 to the catalogue's row count, and verses from 1 to that surah's
    // verseCount. Surah 2 is checked against rows()[1].
    const auto& surahs = SurahCatalogue::instance().rows();
    if (note.surah < 1 || note.surah > int(surahs.size()))
        return QCoreApplication::translate("NoteExchange", "no surah %1").arg(note.surah);
    if (note.verse < 1 || note.verse > surahs[size_t(note.surah - 1)].verseCount)
        return QCoreApplication::translate("NoteExchange", "surah %1 has no verse %2")
            .arg(note.surah)
            .arg(note.verse);
    // A missing or unparsable "changed" string gives an invalid time and fails here.
    if (!note.changed.isValid())
        return QCoreApplication::translate("NoteExchange", "%1:%2 has no valid changed time")
            .arg(note.surah)
            .arg(note.verse);
    return {};
}

}  // namespace

// The reference is written for readers only; fromJson never reads it back.
QByteArray toJson(const std::vector<VerseNote>& notes, const ReferenceOf& reference) {
    QJsonArray rows;
    for (const VerseNote& note : notes) {
        rows.append(QJsonObject{{u"surah"_s, note.surah},
                                {u"verse"_s, note.verse},
                                {u"reference"_s, reference(note.surah, note.verse)},
                                {u"bookmark"_s, note.bookmark},
                                {u"note"_s, note.note},
                                {u"changed"_s, timeText(note.changed)}});
    }
    return QJsonDocument(QJsonObject{{kNotes, rows}}).toJson(QJsonDocument::Indented);
}

QByteArray toCsv(const std::vector<VerseNote>& notes, const ReferenceOf& reference) {
    // Starts with a byte-order mark that marks the text as UTF-8. Every row, the header included,
    // ends in CR LF, as RFC 4180 writes it.
    QString csv = u"\uFEFFsurah,verse,reference,bookmark,note,changed\r\n"_s;
    for (const VerseNote& note : notes) {
        const QStringList fields = {QString::number(note.surah),
                                    QString::number(note.verse),
                                    reference(note.surah, note.verse),
                                    note.bookmark ? u"1"_s : u"0"_s,
                                    note.note,
                                    timeText(note.changed)};
        QStringList quoted;
        for (const QString& field : fields)
            quoted.append(csvField(field));
        csv += quoted.join(u',') + u"\r\n"_s;
    }
    return csv.toUtf8();
}

std::optional<std::vector<VerseNote>> fromJson(const QByteArray& json, QString* why) {
    // Every failure goes through here: the reason goes to why, and the whole import yields no
    // list.
    auto fail = [why](const QString& reason) -> std::optional<std::vector<VerseNote>> {
        tellWhy(why, reason);
        return std::nullopt;
    };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // The offset is the byte where parsing stopped.
    if (document.isNull())
        return fail(QCoreApplication::translate("NoteExchange", "not JSON: %1 at byte %2")
                        .arg(error.errorString())
                        .arg(error.offset));
    // A top-level array, or an object without "notes", has no array here and is refused.
    const QJsonValue list = document.object().value(kNotes);
    if (!list.isArray())
        return fail(QCoreApplication::translate("NoteExchange", "no list of notes"));
    std::vector<VerseNote> notes;
    for (const QJsonValue& value : list.toArray()) {
        // A row that is not an object becomes an empty object, which then fails the type check
        // below.
        const QJsonObject row = value.toObject();
        const QJsonValue surah = row.value(u"surah"), verse = row.value(u"verse"),
                         bookmark = row.value(u"bookmark"), text = row.value(u"note");
        // Surah and verse must be JSON numbers. Bookmark and note may be absent, which gives false
        // and empty text.
        if (!surah.isDouble() || !verse.isDouble() ||
            !(bookmark.isBool() || bookmark.isUndefined()) ||
            !(text.isString() || text.isUndefined()))
            return fail(QCoreApplication::translate("NoteExchange", "note %1 is not a note")
                            .arg(notes.size() + 1));
        const VerseNote note{
            surah.toInt(), verse.toInt(), bookmark.toBool(), text.toString(),
            QDateTime::fromString(row.value(u"changed").toString(), Qt::ISODateWithMs).toUTC()};
        // Notes are counted from 1, so a failing third row is reported as note 3.
        if (const QString wrong = fault(note); !wrong.isEmpty())
            return fail(QCoreApplication::translate("NoteExchange", "note %1: %2")
                            .arg(notes.size() + 1)
                            .arg(wrong));
        notes.push_back(note);
    }
    return notes;
}

}  // namespace NoteExchange
