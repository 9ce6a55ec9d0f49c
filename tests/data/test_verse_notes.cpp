#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <thread>

#include "RawNoteRows.h"
#include "data/NoteDraft.h"
#include "data/NoteExchange.h"
#include "data/VerseNoteStore.h"
#include "database/SqliteDatabase.h"

using namespace Qt::StringLiterals;

namespace {

// The rows of RFC 4180 text, as a spreadsheet reads them.
QList<QStringList> csvRows(QString text) {
    if (text.startsWith(u'\uFEFF'))
        text.remove(0, 1);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(std::exchange(field, {}));
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row.append(std::exchange(field, {}));
            rows.append(std::exchange(row, {}));
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

QString reference(int surah, int verse) {
    return u"S%1, v%2"_s.arg(surah).arg(verse);
}

QDateTime at(const QString& iso) {
    return QDateTime::fromString(iso, Qt::ISODateWithMs);
}

}  // namespace

class TestVerseNotes : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path_;

    std::unique_ptr<VerseNoteStore> open(NotesFileProblem* problem = nullptr) {
        NotesFileProblem ignored;
        return VerseNoteStore::open(path_, problem ? problem : &ignored);
    }

  private slots:
    void init() {
        path_ = dir_.filePath(u"Notes.sqlite"_s);
        QFile::remove(path_);
    }

    // Each change is on the disk before the call returns: a second connection sees it while
    // the first is still open, as a program started after a kill would.
    void changesAreWrittenThrough() {
        NotesFileProblem problem;
        const auto store = open(&problem);
        QVERIFY(store);
        QCOMPARE(problem.kind, NotesFileProblem::Kind::None);
        const QString longNote = u"تأمل, \"quote\"\nسەرنج "_s.repeated(2000);
        QString why;
        QVERIFY(store->setBookmark(2, 255, true, &why));
        QVERIFY(store->setNote(18, 10, longNote, &why));
        QVERIFY(store->setNote(36, 1, u"Ya-Sin"_s, &why));
        QVERIFY(store->setNote(36, 1, QString(), &why));  // neither bookmark nor text: gone

        const auto again = open();
        QVERIFY(again);
        const std::vector<VerseNote> notes = again->all();
        QCOMPARE(notes.size(), 2u);
        QCOMPARE(notes[0].surah, 2);
        QVERIFY(notes[0].bookmark);
        QCOMPARE(notes[1].note, longNote);
        QVERIFY(!notes[1].bookmark);
        // A list reads the beginning of each note alone.
        const auto glance = again->all(nullptr, VerseNoteStore::kGlanceLength);
        QCOMPARE(glance[1].note, longNote.first(VerseNoteStore::kGlanceLength) + u'…');
        QCOMPARE(glance[0].note, QString());
        QVERIFY(again->remove(2, 255, &why));
        QVERIFY(!store->find(2, 255));
    }

    void mergeKeepsTheNewerNote() {
        const auto store = open();
        QString why;
        QVERIFY(store->setNote(1, 1, u"written here, now"_s, &why));
        QVERIFY(store->setBookmark(1, 3, true, &why));
        QVERIFY(store->setNote(1, 2, u"written here, now"_s, &why));
        const QDateTime now = store->find(1, 2)->changed;  // the latest of them
        const std::vector<VerseNote> incoming = {{1, 1, true, u"older copy"_s, now.addSecs(-60)},
                                                 {1, 2, false, u"newer copy"_s, now.addMSecs(1)},
                                                 {114, 6, true, u"new verse"_s, now.addDays(-400)},
                                                 {1, 3, false, {}, now.addDays(1)}};
        const auto count = store->merge(incoming, &why);
        QVERIFY(count);
        QCOMPARE(count->taken, 2);
        QCOMPARE(count->kept, 1);
        QCOMPARE(store->find(1, 1)->note, u"written here, now"_s);
        QCOMPARE(*store->find(1, 2), incoming[1]);
        QCOMPARE(*store->find(114, 6), incoming[2]);
        QVERIFY(store->find(1, 3)->bookmark);  // a newer empty row deletes nothing

        // What an export holds imports as it was; a file that is not one imports nothing.
        const auto read =
            NoteExchange::fromJson(NoteExchange::toJson(store->all(), reference), &why);
        QVERIFY(read);
        QCOMPARE(*read, store->all());
        for (const char* bad :
             {"{\"notes\": [{\"surah\": 1, \"verse\": 1, \"note\": \"x\"", "[1, 2]",
              "{\"notes\": [{\"surah\": 115, \"verse\": 1, \"changed\": "
              "\"2026-01-01T00:00:00Z\"}]}",
              "{\"notes\": [{\"surah\": 1, \"verse\": 8, \"changed\": \"2026-01-01T00:00:00Z\"}]}",
              "{\"notes\": [{\"surah\": 1, \"verse\": 1, \"changed\": \"yesterday\"}]}"}) {
            why.clear();
            QVERIFY2(!NoteExchange::fromJson(bad, &why), bad);
            QVERIFY(!why.isEmpty());
        }
        // A number that is no whole one, a time still to come and half of a character are
        // refused too, the reason naming what the file holds.
        const auto row = [](const QString& fields) {
            return (u"{\"notes\": [{\"surah\": 1, \"verse\": 1, \"note\": \"x\", "
                    u"\"changed\": \"2026-01-01T00:00:00Z\"}, {"_s +
                    fields + u"}]}"_s)
                .toUtf8();
        };
        const QString later = u"\"changed\": \"2026-01-01T00:00:00Z\""_s;
        const std::pair<QByteArray, QString> refused[] = {
            {row(u"\"surah\": 2.5, \"verse\": 1, "_s + later), u"note 2: no surah 2.5"_s},
            {row(u"\"surah\": 4294967298, \"verse\": 1, "_s + later),
             u"note 2: no surah 4294967298"_s},
            {row(u"\"surah\": 2, \"verse\": 1e300, "_s + later), u"note 2: no verse 1e+300"_s},
            {row(u"\"surah\": 2, \"verse\": 1, \"changed\": \""_s +
                 QDateTime::currentDateTimeUtc().addDays(2).toString(Qt::ISODate) + u'"'),
             u"still to come"_s},
            {row(u"\"surah\": 2, \"verse\": 1, \"note\": \"x\\ud800yz\", "_s + later),
             u"half of a character (\\ud800) at character 2"_s}};
        for (const auto& [json, reason] : refused) {
            why.clear();
            QVERIFY2(!NoteExchange::fromJson(json, &why), json.constData());
            QVERIFY2(why.contains(reason), qPrintable(why));
        }

        // A note holding U+0000 comes back whole; half of a character pasted into a note is
        // kept as U+FFFD, the letter after it kept too.
        const QString withNul = u"before"_s + QChar(0) + u"after"_s;
        QVERIFY(store->setNote(2, 2, withNul, &why));
        QVERIFY(store->setNote(2, 3, u"x"_s + QChar(0xd800) + u"yz"_s, &why));
        const auto exported =
            NoteExchange::fromJson(NoteExchange::toJson(store->all(), reference), &why);
        QVERIFY(exported);
        QFile::remove(path_);
        const auto fresh = open();
        QVERIFY(fresh->merge(*exported, &why));
        QCOMPARE(fresh->find(2, 2)->note, withNul);
        QCOMPARE(fresh->find(2, 3)->note, u"x\uFFFDyz"_s);
    }

    void csvQuotingRoundTrips() {
        const std::vector<VerseNote> notes = {
            {2, 255, true, u"plain"_s, at(u"2026-12-13T17:00:00.123Z"_s)},
            {3, 7, false, u"a, b; \"quoted\"\r\nnext line\nو \"هذا\", أيضاً"_s,
             at(u"2026-01-02T03:04:05.006Z"_s)}};
        // What a spreadsheet would run as a formula is written with an apostrophe before it;
        // so is what begins with apostrophes and then such a character, so that one
        // apostrophe off each gives the note back.
        const QStringList formulas = {u"=1+2"_s, u"+x"_s,  u"-x"_s,    u"@SUM(A1)"_s, u"\tx"_s,
                                      u"\rx"_s,  u"'=x"_s, u"'note"_s, u"a=b"_s};
        const QStringList written = {u"'=1+2"_s, u"'+x"_s,  u"'-x"_s,   u"'@SUM(A1)"_s, u"'\tx"_s,
                                     u"'\rx"_s,  u"''=x"_s, u"'note"_s, u"a=b"_s};
        std::vector<VerseNote> formulaNotes;
        for (const QString& note : formulas)
            formulaNotes.push_back({1, int(formulaNotes.size()) + 1, false, note, {}});
        QStringList notesWritten;
        for (const QStringList& row :
             csvRows(QString::fromUtf8(NoteExchange::toCsv(formulaNotes, reference))).mid(1))
            notesWritten.append(row[4]);
        QCOMPARE(notesWritten, written);
        const QList<QStringList> rows =
            csvRows(QString::fromUtf8(NoteExchange::toCsv(notes, reference)));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], (QStringList{u"surah"_s, u"verse"_s, u"reference"_s, u"bookmark"_s,
                                       u"note"_s, u"changed"_s}));
        QCOMPARE(rows[2], (QStringList{u"3"_s, u"7"_s, reference(3, 7), u"0"_s, notes[1].note,
                                       u"2026-01-02T03:04:05.006Z"_s}));
        QCOMPARE(rows[1][3], u"1"_s);
    }

    // Rows another tool, a hand edit or damage wrote, naming no verse, are not read as notes (a
    // surah number past the range of int would wrap round to a real one) and stay in the file.
    void rowsNamingNoVerseAreLeftOutAndKept() {
        const auto store = open();
        QString why;
        QVERIFY(store->setNote(1, 1, u"real"_s, &why));
        QVERIFY(writeRawNoteRows(
            path_, {{0, 0}, {-5, 3}, {200, 1}, {2, 999}, {1, 0}, {(qint64(1) << 32) + 2, 1}}));
        int leftOut = -1;
        const std::vector<VerseNote> notes = store->all(&leftOut);
        QCOMPARE(notes.size(), 1u);
        QCOMPARE(notes[0].note, u"real"_s);
        QCOMPARE(leftOut, 6);
        QVERIFY(!store->find(2, 1));
        // What is exported of them imports again.
        QVERIFY(NoteExchange::fromJson(NoteExchange::toJson(notes, reference), &why));
        QVERIFY(store->setBookmark(1, 2, true, &why));
        const auto raw = SqliteDatabase::open(path_, SqliteDatabase::Mode::ReadOnly, &why);
        QCOMPARE(raw->firstText(u"SELECT count(*) FROM Notes", &why), u"8"_s);
    }

    // Another program's lock is waited out; one held past the wait refuses the note, saying
    // why, and the store keeps what it held.
    void changeWaitsOutAnotherProgramsLock() {
        const auto store = open();
        QString why;
        const auto other = SqliteDatabase::open(path_, SqliteDatabase::Mode::ReadWrite, &why);
        QVERIFY(other->execute(u"BEGIN IMMEDIATE"));
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            while (!other->execute(u"COMMIT") && other->inTransaction())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        const bool stored = store->setNote(2, 255, u"typed while locked"_s, &why);
        release.join();
        QVERIFY2(stored, qPrintable(why));

        QVERIFY(other->execute(u"BEGIN IMMEDIATE"));
        QVERIFY(!store->setNote(2, 255, u"refused"_s, &why));
        QCOMPARE(store->lastFault(), StorageFault::InUse);
        QVERIFY(other->execute(u"ROLLBACK"));
        QCOMPARE(store->find(2, 255)->note, u"typed while locked"_s);

        // Nor is a file another program holds at the start taken for a damaged one.
        QVERIFY(other->execute(u"BEGIN EXCLUSIVE"));
        NotesFileProblem problem;
        QVERIFY(!open(&problem));
        QCOMPARE(problem.kind, NotesFileProblem::Kind::NotKept);
        QVERIFY(other->execute(u"ROLLBACK"));
        QCOMPARE(open()->find(2, 255)->note, u"typed while locked"_s);
    }

    // A draft is written whole beside the notes file; one that names no verse is none.
    void draftComesBackAsKept() {
        const NoteDraft draft{2, 255, u"نص \"quoted\"\nline"_s};
        QString why;
        QVERIFY2(draft.keep(path_, &why), qPrintable(why));
        QCOMPARE(NoteDraft::find(path_), draft);
        QVERIFY((NoteDraft{114, 7, u"x"_s}.keep(path_, &why)));
        QVERIFY(!NoteDraft::find(path_));
        NoteDraft::discard(path_);
        QVERIFY(!QFileInfo::exists(NoteDraft::pathBeside(path_)));
    }

    // A file that is not a notes database is kept byte for byte beside the new one.
    void damagedFileIsMovedAsideNotEmptied() {
        const QByteArray garbage = QByteArray("SQLite format 3").append(4096, '\x5a');
        QByteArray otherSchema;
        {
            QString why;
            auto other = SqliteDatabase::open(path_, SqliteDatabase::Mode::Create, &why);
            QVERIFY(other->execute(u"CREATE TABLE Diary (Day TEXT)"));
        }
        QFile file(path_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        otherSchema = file.readAll();
        file.close();
        for (const QByteArray& content : {garbage, otherSchema}) {
            QDir(dir_.path()).removeRecursively();
            QDir().mkpath(dir_.path());
            QFile damaged(path_);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(content);
            damaged.close();

            NotesFileProblem problem;
            const auto store = open(&problem);
            QVERIFY(store);
            QVERIFY(store->all().empty());
            QString why;
            QVERIFY(store->setBookmark(1, 1, true, &why));
            const QStringList aside =
                QDir(dir_.path()).entryList({u"Notes.sqlite.damaged-*"_s}, QDir::Files);
            QCOMPARE(aside.size(), 1);
            QCOMPARE(problem.kind, NotesFileProblem::Kind::MovedAside);
            QCOMPARE(problem.movedTo, dir_.filePath(aside[0]));
            QFile kept(dir_.filePath(aside[0]));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), content);
        }
    }
};

QTEST_GUILESS_MAIN(TestVerseNotes)
#include "test_verse_notes.moc"
