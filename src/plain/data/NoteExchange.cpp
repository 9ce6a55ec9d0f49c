#include "data/NoteExchange.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cmath>
#include <limits>

#include "corpus/SurahCatalogue.h"
#include "database/LoneHalf.h"
#include "database/WhyFailed.h"

using namespace Qt::StringLiterals;

namespace NoteExchange {

namespace {

const QString kNotes = u"notes"_s;

QString timeText(const QDateTime& changed) {
    return changed.toUTC().toString(Qt::ISODateWithMs);
}

// A spreadsheet runs a field that begins with = + - @, a tab or a carriage return as a
// formula. Such a field gets an apostrophe before it, which shows it as text; so does one that
// begins with apostrophes and then one of those, so that taking one apostrophe off every field
// that begins with apostrophes and one of them gives back each field as it was.
bool readsAsFormula(QStringView field) {
    qsizetype start = 0;
    while (start < field.size() && field[start] == u'\'')
        ++start;
    return start < field.size() && QStringView(u"=+-@\t\r").contains(field[start]);
}

// RFC 4180: a field with a separator, a quote or a line break is quoted, its quotes doubled.
QString csvField(const QString& field) {
    const QString text = readsAsFormula(field) ? u'\'' + field : field;
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u'"', u"\"\""_s) + u'"';
}

// A surah's or verse's number as the file holds it: a whole number from 1 up; none otherwise.
std::optional<int> wholeNumber(const QJsonValue& value) {
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::floor(number) || number < 1 ||
        number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

// A JSON number as it was written, for a reason that quotes it.
QString written(const QJsonValue& value) {
    return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
}

// What is wrong with a note read from an export; empty when it can be taken.
QString fault(const VerseNote& note) {
    const auto& surahs = SurahCatalogue::instance().rows();
    if (note.surah < 1 || note.surah > int(surahs.size()))
        return QCoreApplication::translate("NoteExchange", "no surah %1").arg(note.surah);
    if (note.verse < 1 || note.verse > surahs[size_t(note.surah - 1)].verseCount)
        return QCoreApplication::translate("NoteExchange", "surah %1 has no verse %2")
            .arg(note.surah)
            .arg(note.verse);
    if (!note.changed.isValid())
        return QCoreApplication::translate("NoteExchange", "%1:%2 has no valid changed time")
            .arg(note.surah)
            .arg(note.verse);
    // A clock set wrong elsewhere would make such a note win over every later change here.
    if (note.changed > QDateTime::currentDateTimeUtc().addDays(1))
        return QCoreApplication::translate("NoteExchange",
                                           "%1:%2 was changed on %3, which is still to come")
            .arg(note.surah)
            .arg(note.verse)
            .arg(timeText(note.changed));
    if (const qsizetype at = loneHalfAt(note.note); at >= 0)
        return QCoreApplication::translate(
                   "NoteExchange",
                   "the note on %1:%2 holds half of a character (\\u%3) at character %4, so it "
                   "is refused")
            .arg(note.surah)
            .arg(note.verse)
            .arg(note.note[at].unicode(), 4, 16, QChar(u'0'))
            .arg(at + 1);
    return {};
}

}  // namespace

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
    auto fail = [why](const QString& reason) -> std::optional<std::vector<VerseNote>> {
        tellWhy(why, reason);
        return std::nullopt;
    };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull())
        return fail(QCoreApplication::translate("NoteExchange", "not JSON: %1 at byte %2")
                        .arg(error.errorString())
                        .arg(error.offset));
    const QJsonValue list = document.object().value(kNotes);
    if (!list.isArray())
        return fail(QCoreApplication::translate("NoteExchange", "no list of notes"));
    std::vector<VerseNote> notes;
    for (const QJsonValue& value : list.toArray()) {
        const QJsonObject row = value.toObject();
        const QJsonValue surah = row.value(u"surah"), verse = row.value(u"verse"),
                         bookmark = row.value(u"bookmark"), text = row.value(u"note");
        if (!surah.isDouble() || !verse.isDouble() ||
            !(bookmark.isBool() || bookmark.isUndefined()) ||
            !(text.isString() || text.isUndefined()))
            return fail(QCoreApplication::translate("NoteExchange", "note %1 is not a note")
                            .arg(notes.size() + 1));
        const std::optional<int> surahNumber = wholeNumber(surah), verseNumber = wholeNumber(verse);
        if (!surahNumber)
            return fail(QCoreApplication::translate("NoteExchange", "note %1: no surah %2")
                            .arg(notes.size() + 1)
                            .arg(written(surah)));
        if (!verseNumber)
            return fail(QCoreApplication::translate("NoteExchange", "note %1: no verse %2")
                            .arg(notes.size() + 1)
                            .arg(written(verse)));
        const VerseNote note{
            *surahNumber, *verseNumber, bookmark.toBool(), text.toString(),
            QDateTime::fromString(row.value(u"changed").toString(), Qt::ISODateWithMs).toUTC()};
        if (const QString wrong = fault(note); !wrong.isEmpty())
            return fail(QCoreApplication::translate("NoteExchange", "note %1: %2")
                            .arg(notes.size() + 1)
                            .arg(wrong));
        notes.push_back(note);
    }
    return notes;
}

}  // namespace NoteExchange
