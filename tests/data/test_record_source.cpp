/*
 * Tests RecordSource, which refreshes a record set from a table name or a query text against a
 * SqliteDatabase and then offers a current record with bof/eof navigation and RecordSetModel
 * views. initTestCase builds a small SQLite file with raw sqlite3 calls and reopens it read-only
 * as db_, which most slots share; other slots open the shipped AWAR.MDB and Quran.MDB. The cases
 * check that a failed refresh keeps the last rows and position, that reads blocked by another
 * connection's exclusive lock are reported through StorageHealth and then redone, that prepared
 * searches match on-the-spot ones, that indexed lookups match a LikePattern scan, and how
 * attached-letter searches score against a reader's judgements.
 */
#include <sqlite3.h>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "data/QueryText.h"
#include "data/RecordSetModel.h"
#include "data/RecordSource.h"
#include "database/Schema.h"
#include "database/SqliteDatabase.h"
#include "search/AttachedLetters.h"
#include "search/LikePattern.h"

using namespace Qt::StringLiterals;

namespace {

// query() closes this prefix with "*'", so each term becomes a prefix pattern on Mum1.
const QString kQuery = QStringLiteral(" select * from data where Mum1 like '");

QString query(const QString& term) {
    return kQuery + term + QStringLiteral("*'");
}

// On failure it logs the name and reason and returns the null pointer, which callers check with
// QVERIFY.
std::shared_ptr<SqliteDatabase> openShipped(const char* name) {
    QString why;
    std::shared_ptr<SqliteDatabase> db =
        SqliteDatabase::open(QStringLiteral(ZEPHYRANE_FACTORY_DIR "/Data/") + QLatin1String(name),
                             SqliteDatabase::Mode::ReadOnly, &why);
    if (!db)
        qWarning() << name << why;
    return db;
}

// Ordinal and field of every row whose field the general matcher accepts, in table order.
QStringList bruteForce(const QStringList& ordinals, const QStringList& values,
                       const LikePattern& pattern) {
    QStringList rows;
    for (qsizetype row = 0; row < values.size(); ++row) {
        // NULL values are skipped, as in the "null never matches" row, and each hit is
        // "ordinal|value", so both order and content are compared with what a refresh returns.
        if (!values[row].isNull() && pattern.matches(values[row]))
            rows.append(ordinals[row] + u'|' + values[row]);
    }
    return rows;
}

}  // namespace

class TestRecordSource : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Read-only handle on the temporary file built in initTestCase, shared by the slots that use
    // the small tables.
    std::shared_ptr<SqliteDatabase> db_;

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // encodeName gives the file-system byte form that sqlite3_open takes; the same bytes are
        // turned back with fromLocal8Bit for SqliteDatabase::open.
        const QByteArray path = QFile::encodeName(dir_.filePath(QStringLiteral("t.db")));
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(path.constData(), &raw), SQLITE_OK);
        // Row 3 holds a NULL Mum1 and row 6 stores it's through an escaped quote; the index on
        // Mum1 gives prefix queries an indexed path to agree with the scan.
        const char* schema =
            "CREATE TABLE Data (No1 TEXT, Num3 TEXT, Mum1 TEXT);"
            "CREATE INDEX DataMum1 ON Data(Mum1);"
            "INSERT INTO Data VALUES ('1', 'a 1', 'بسم الله');"
            "INSERT INTO Data VALUES ('2', 'a 2', 'Alpha beta');"
            "INSERT INTO Data VALUES ('3', 'b 1', NULL);"
            "INSERT INTO Data VALUES ('4', 'b 2', 'alpine');"
            "INSERT INTO Data VALUES ('5', 'c 1', 'بسط');"
            "INSERT INTO Data VALUES ('6', 'c 2', 'it''s');"
            "INSERT INTO Data VALUES ('7', 'c 3', 'بسم');"
            // UTF-8 order and code-unit order disagree on these two.
            "INSERT INTO Data VALUES ('8', 'd 1', 'ب𝔸');"
            "INSERT INTO Data VALUES ('9', 'd 2', 'ب\xEE\x80\x80');"
            // Same rowids, other fields and values.
            "CREATE TABLE Notes (Mum1 TEXT, Note TEXT);"
            "INSERT INTO Notes VALUES ('بسم', 'first');"
            "INSERT INTO Notes VALUES ('alpha', 'second');";
        QCOMPARE(sqlite3_exec(raw, schema, nullptr, nullptr, nullptr), SQLITE_OK);
        // The raw connection is closed before SqliteDatabase opens the file, so db_ is the only
        // handle during the tests.
        sqlite3_close(raw);
        QString why;
        db_ = SqliteDatabase::open(QString::fromLocal8Bit(path), SqliteDatabase::Mode::ReadOnly,
                                   &why);
        QVERIFY2(db_, qPrintable(why));
    }

    void queriesAndRejections_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ordinals");  // empty list + "x" marks a failed refresh
        // The bare table name returns all nine rows in rowid order, including the NULL row.
        QTest::newRow("table") << QStringLiteral("Data")
                               << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s,
                                              u"6"_s, u"7"_s, u"8"_s, u"9"_s};
        // This row checks only that a lowercase name with blanks refreshes, and it returns early,
        // so its empty list is never compared.
        QTest::newRow("table any case") << QStringLiteral(" data ") << QStringList{};
        QTest::newRow("arabic prefix")
            << query(QStringLiteral("بسم")) << QStringList{u"1"_s, u"7"_s};
        // Matching ignores case for ASCII: "ALP*" finds "Alpha beta" and "alpine".
        QTest::newRow("case-insensitive")
            << query(QStringLiteral("ALP")) << QStringList{u"2"_s, u"4"_s};
        // '?' stands for one character, so بس? finds بسم (rows 1 and 7) and بسط (row 5).
        QTest::newRow("question mark")
            << query(QStringLiteral("بس?")) << QStringList{u"1"_s, u"5"_s, u"7"_s};
        // The empty term gives the pattern "*", which matches every non-null value and leaves row
        // 3 out.
        QTest::newRow("null never matches")
            << query(QString())
            << QStringList{u"1"_s, u"2"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s};
        QTest::newRow("beyond the basic plane") << query(u"ب𝔸"_s) << QStringList{u"8"_s};
        QTest::newRow("private use") << query(u"ب\uE000"_s) << QStringList{u"9"_s};
        QTest::newRow("one letter")
            << query(u"ب"_s) << QStringList{u"1"_s, u"5"_s, u"7"_s, u"8"_s, u"9"_s};
        // it'' unescapes to it', so the prefix "it'" finds only row 6.
        QTest::newRow("doubled apostrophe") << query(QStringLiteral("it''")) << QStringList{u"6"_s};
        QTest::newRow("no match") << query(QStringLiteral("zzz")) << QStringList{};
        // Filtering on Num3 finds "b 1" and "b 2"; row 3's NULL Mum1 does not matter here.
        QTest::newRow("other field") << QStringLiteral(" select * from data where Num3 like 'b*'")
                                     << QStringList{u"3"_s, u"4"_s};
        // Each "x" row fails somewhere in refresh: in parsing, in compiling the pattern ("[ab") or
        // on the missing table.
        QTest::newRow("apostrophe") << query(QStringLiteral("it's")) << QStringList{u"x"_s};
        QTest::newRow("injection or")
            << query(QStringLiteral("x' or 'a'='a")) << QStringList{u"x"_s};
        QTest::newRow("injection delete")
            << query(QStringLiteral("x'; delete from data; --")) << QStringList{u"x"_s};
        QTest::newRow("unclosed bracket") << query(QStringLiteral("[ab")) << QStringList{u"x"_s};
        QTest::newRow("missing table") << QStringLiteral("Nothing") << QStringList{u"x"_s};
        QTest::newRow("other statement")
            << QStringLiteral("drop table Data") << QStringList{u"x"_s};
    }
    // Each row starts from a good full-table refresh set on row 2 (No1 "3"), so a failure can be
    // shown to leave that state as it was.
    void queriesAndRejections() {
        QFETCH(QString, text);
        QFETCH(QStringList, ordinals);
        RecordSource source(db_, QStringLiteral("Data"));
        QVERIFY(source.refresh());
        QVERIFY(source.moveTo(2));
        source.setRecordSource(text);
        QString why;
        const bool ok = source.refresh(&why);
        if (ordinals == QStringList{u"x"_s}) {
            QVERIFY(!ok);
            QVERIFY(!why.isEmpty());
            // A failed refresh keeps the last good record set and current record.
            QCOMPARE(source.recordCount(), 9);
            QCOMPARE(source.absolutePosition(), 2);
            QCOMPARE(source.field(u"No1"_s), u"3"_s);
            return;
        }
        QVERIFY2(ok, qPrintable(why));
        if (QTest::currentDataTag() == QByteArray("table any case"))
            return;
        QStringList found;
        for (int row = 0; row < source.recordCount(); ++row)
            found.append(source.value(row, 0));
        QCOMPARE(found, ordinals);
        // A good refresh sets the current record to the first row, or to -1 when no rows match.
        QCOMPARE(source.absolutePosition(), ordinals.isEmpty() ? -1 : 0);
    }

    // Pattern بس* matches rows 1, 5 and 7 in table order, and field() looks names up without
    // regard to case ("no1").
    void navigation() {
        RecordSource source(db_, query(QStringLiteral("بس")));
        QVERIFY(source.refresh());
        QCOMPARE(source.recordCount(), 3);
        QVERIFY(!source.bof() && !source.eof());
        QCOMPARE(source.field(u"no1"_s), u"1"_s);

        // Moving before the first record returns true once and lands on bof with position -1; a
        // second movePrevious from there returns false.
        QVERIFY(source.movePrevious());  // before the first: no current record
        QVERIFY(source.bof());
        QCOMPARE(source.absolutePosition(), -1);
        QCOMPARE(source.field(u"No1"_s), QString());
        QVERIFY(!source.movePrevious());
        QVERIFY(source.moveNext());
        QCOMPARE(source.field(u"No1"_s), u"1"_s);

        QVERIFY(source.moveLast());
        QCOMPARE(source.absolutePosition(), 2);
        // At the end it works the same way: moving past the last record gives eof and -1, and
        // movePrevious from eof returns to the last record, No1 "7".
        QVERIFY(source.moveNext());  // past the last
        QVERIFY(source.eof());
        QCOMPARE(source.absolutePosition(), -1);
        QVERIFY(!source.moveNext());
        QVERIFY(source.movePrevious());
        QCOMPARE(source.field(u"No1"_s), u"7"_s);
        QVERIFY(source.moveFirst());
        QCOMPARE(source.field(u"Mum1"_s), u"بسم الله"_s);
        QCOMPARE(source.field(u"NoSuchField"_s), QString());
        // moveTo accepts only 0 to recordCount() - 1.
        QVERIFY(!source.moveTo(3));
        QVERIFY(!source.moveTo(-1));
    }

    // With no rows bof and eof are both true, every move returns false, and value() out of range
    // gives a null string.
    void emptyRecordSet() {
        RecordSource source(db_, query(QStringLiteral("nothing")));
        QVERIFY(source.refresh());
        QCOMPARE(source.recordCount(), 0);
        QVERIFY(source.bof() && source.eof());
        QCOMPARE(source.absolutePosition(), -1);
        QCOMPARE(source.field(u"No1"_s), QString());
        QVERIFY(!source.moveFirst());
        QVERIFY(!source.moveLast());
        QVERIFY(!source.moveNext());
        QVERIFY(!source.movePrevious());
        QCOMPARE(source.value(0, 0), QString());
    }

    // Model columns are picked by name, here Mum1 then No1, and row 2's NULL shows as an empty
    // string; a refresh on the source resets the model once, and rowCount follows the two "al"
    // rows.
    void modelFollowsRefresh() {
        RecordSource source(db_, QStringLiteral("Data"));
        QVERIFY(source.refresh());
        RecordSetModel model(&source, {u"Mum1"_s, u"No1"_s});
        QCOMPARE(model.rowCount(), 9);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), u"Mum1"_s);
        QCOMPARE(model.index(1, 0).data().toString(), u"Alpha beta"_s);
        QCOMPARE(model.index(2, 0).data().toString(), QString());
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        source.setRecordSource(query(QStringLiteral("al")));
        QVERIFY(source.refresh());
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1, 1).data().toString(), u"4"_s);
    }

    // Reads another program's exclusive lock refuses are told, not taken for empty rows or an
    // empty result, and done by themselves once the lock goes: the rows, and the refresh the
    // lock held up.
    void readsRefusedByALockAreDoneOnceItGoes() {
        RecordSource source(db_, QStringLiteral("Data"));
        QVERIFY(source.refresh());
        RecordSetModel model(&source, {u"Mum1"_s});
        QSignalSpy failed(&source.health(), &StorageHealth::storageFailed);
        QSignalSpy recovered(&source.health(), &StorageHealth::storageRecovered);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // A second raw connection holds an exclusive transaction, so reads through db_ are refused
        // while it lasts.
        sqlite3* blocker = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(db_->path()).constData(), &blocker), SQLITE_OK);
        QCOMPARE(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The refused read gives an empty string instead of blocking, and one storageFailed
        // carries StorageFault::InUse.
        QCOMPARE(model.index(1, 0).data().toString(), QString());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).value<StorageFault>(), StorageFault::InUse);
        QCOMPARE(sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        // After the rollback the source retries on its own; once storageRecovered arrives, exactly
        // one dataChanged lets the model show the real row.
        QTRY_COMPARE_WITH_TIMEOUT(recovered.size(), 1, 10000);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.index(1, 0).data().toString(), u"Alpha beta"_s);

        QCOMPARE(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        source.setRecordSource(query(QStringLiteral("al")));
        // A refresh under the lock fails and keeps the nine old rows; once the lock goes, the
        // held-up refresh runs by itself and leaves the two "al" rows.
        QVERIFY(!source.refresh());
        QCOMPARE(source.recordCount(), 9);
        QCOMPARE(failed.size(), 2);
        QCOMPARE(sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(blocker);
        QTRY_COMPARE_WITH_TIMEOUT(recovered.size(), 2, 10000);
        QCOMPARE(source.recordCount(), 2);
        QCOMPARE(model.index(1, 0).data().toString(), u"alpine"_s);
    }

    // Rows and fields read for one table must not show through after a refresh on another.
    void switchingTables() {
        // Data and Notes share rowids but not fields, so after switching to Notes, No1 must read
        // as null instead of a value left from Data, and switching back must read all three Data
        // fields again.
        RecordSource source(db_, query(QStringLiteral("بسم")));
        QVERIFY(source.refresh());
        QCOMPARE(source.field(u"No1"_s), u"1"_s);
        source.setRecordSource(u"Notes"_s);
        QVERIFY(source.refresh());
        QCOMPARE(source.fieldNames(), (QStringList{u"Mum1"_s, u"Note"_s}));
        QCOMPARE(source.recordCount(), 2);
        QCOMPARE(source.field(u"Note"_s), u"first"_s);
        QCOMPARE(source.field(u"No1"_s), QString());
        QCOMPARE(source.value(1, 1), u"second"_s);
        source.setRecordSource(query(QStringLiteral("al")));
        QVERIFY(source.refresh());
        QCOMPARE(source.fieldNames().size(), 3);
        QCOMPARE(source.field(u"No1"_s), u"2"_s);
        QCOMPARE(source.field(u"Mum1"_s), u"Alpha beta"_s);
    }

    // Searches in every mode while the preparation reads and orders, some waiting for their
    // values or what they look up (attached letters' splits, the verses of the words in any
    // order) and answered late, then once all is prepared: each finds what a search that reads
    // and orders its values on the spot finds.
    void preparedSearchesFindTheSameRows() {
        std::shared_ptr<SqliteDatabase> db = openShipped("AWAR.MDB");
        QVERIFY(db);
        using enum RecordSource::Matching;
        // An empty table means the plain search text from searchQueryText; otherwise
        // explanationQueryText builds the text for that table. The flags turn on attached letters
        // and words in any order.
        struct Searched {
            QString table;
            RecordSource::Matching matching;
            QString term;
            bool attached = false;
            bool anyOrder = false;
        };
        const Searched searches[] = {
            {QString(), Exact, u"قالوا"_s, true, true},
            {schema::kArabicTable, Exact, u"الناس"_s, true},
            {schema::kArabicTable, Exact, u"عد"_s, true, true},  // words that take no split
            {QString(), Tolerant, u"الصبر"_s, true},
            {QString(), Exact, u"ق"_s},
            {QString(), Tolerant, u"الرحمن"_s},
            {schema::kArabicTable, Exact, u"الناس"_s},
            {schema::kArabicTable, Tolerant, u"رحمة"_s},
            {schema::kKurdishTable, Exact, u"پەروەردگار"_s},
            {schema::kKurdishTable, Tolerant, u"خوا"_s},
            {schema::kEnglishTable, Exact, u"firaun"_s},
            {schema::kEnglishTable, Tolerant, u"m"_s},
        };
        // prepareSearches starts the preparation, searchesPrepared fires once all of it is ready,
        // and recordSetChanged marks each new result.
        RecordSource prepared(db, u"Data"_s);
        QSignalSpy allPrepared(&prepared, &RecordSource::searchesPrepared);
        QSignalSpy refreshed(&prepared, &RecordSource::recordSetChanged);
        prepared.prepareSearches();
        // The first pass runs while preparation may still be going on, and the second waits for
        // searchesPrepared, so both the late-answer and the prepared paths are compared.
        for (const bool afterwards : {false, true}) {
            if (afterwards)
                QTRY_COMPARE_WITH_TIMEOUT(allPrepared.count(), 1, 60000);
            for (const auto& [table, matching, term, attached, anyOrder] : searches) {
                const QString text =
                    table.isEmpty() ? searchQueryText(term) : explanationQueryText(table, term);
                // A new RecordSource has nothing prepared, so it reads and orders on the spot; its
                // count must be above zero so that two empty results cannot pass as equal.
                RecordSource onTheSpot(db, text);
                onTheSpot.setMatching(matching);
                onTheSpot.setAttachedLetters(attached);
                onTheSpot.setWordsInAnyOrder(anyOrder);
                QVERIFY(onTheSpot.refresh());
                QVERIFY2(onTheSpot.recordCount() > 0, qPrintable(term));
                prepared.setRecordSource(text);
                prepared.setMatching(matching);
                prepared.setAttachedLetters(attached);
                prepared.setWordsInAnyOrder(anyOrder);
                // refresh() may return before the rows come when preparation is pending; clearing
                // the spy and waiting for recordSetChanged makes sure the counts below come from
                // the new set.
                refreshed.clear();
                QVERIFY(prepared.refresh());
                QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() > 0, 60000);
                QCOMPARE(prepared.recordCount(), onTheSpot.recordCount());
                // Column 0 is compared row by row, so the order must agree as well as the count.
                for (int row = 0; row < prepared.recordCount(); ++row)
                    QCOMPARE(prepared.value(row, 0), onTheSpot.value(row, 0));
            }
        }
    }

    // Prepared with an explanation first, the verse sets are read late, and the verse splits,
    // laid out by their rows, after them: a search with attached letters then reads nothing.
    // Here the splits are gone from the file by then, and the search still finds them.
    void preparedSplitsNeedNoLaterRead() {
        // The shipped file is copied so its splits table can be dropped without touching the
        // original.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"AWAR.MDB"_s);
        QVERIFY(QFile::copy(QStringLiteral(ZEPHYRANE_FACTORY_DIR "/Data/AWAR.MDB"), path));
        QString why;
        std::shared_ptr<SqliteDatabase> db =
            SqliteDatabase::open(path, SqliteDatabase::Mode::ReadOnly, &why);
        QVERIFY2(db, qPrintable(why));
        const QString text = searchQueryText(u"قالوا"_s);
        RecordSource onTheSpot(db, text);
        onTheSpot.setAttachedLetters(true);
        QVERIFY(onTheSpot.refresh());
        RecordSource prepared(db, text);
        prepared.setAttachedLetters(true);
        QSignalSpy allPrepared(&prepared, &RecordSource::searchesPrepared);
        // Only the Arabic table is prepared, and the wait for searchesPrepared makes sure the
        // splits are held before the table is dropped.
        prepared.prepareSearches({schema::kArabicTable});
        QTRY_COMPARE_WITH_TIMEOUT(allPrepared.count(), 1, 60000);
        // A separate read-write connection drops the verse splits table, so any later read of it
        // by the prepared source would fail.
        sqlite3* writer = nullptr;
        QCOMPARE(
            sqlite3_open_v2(path.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        const QByteArray drop = "DROP TABLE " + schema::kVerseSplitsTable.toUtf8();
        QCOMPARE(sqlite3_exec(writer, drop.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(writer);
        // A good refresh with the on-the-spot count shows the prepared source answers from what it
        // already holds.
        QVERIFY(prepared.refresh());
        QCOMPARE(prepared.recordCount(), onTheSpot.recordCount());
    }

    // The index path must give exactly what a scan with the general matcher gives.
    void indexAgreesWithScan_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("field");
        QTest::newRow("search") << u"AWAR.MDB"_s << u"Mum1"_s;
        QTest::newRow("verses") << u"Quran.MDB"_s << u"Num3"_s;
    }
    void indexAgreesWithScan() {
        QFETCH(QString, database);
        QFETCH(QString, field);
        std::shared_ptr<SqliteDatabase> db = openShipped(database.toLatin1().constData());
        QVERIFY(db);
        RecordSource all(db, QStringLiteral("Data"));
        QVERIFY(all.refresh());
        // fieldIndex finds the searched field's column by name; a negative result means it is
        // absent.
        const int column = int(fieldIndex(all.fieldNames(), field));
        QVERIFY(column >= 0);
        QStringList ordinals, values;
        // The full table's ordinals and field values, in table order, are what bruteForce scans as
        // the expected answer.
        for (int row = 0; row < all.recordCount(); ++row) {
            ordinals.append(all.value(row, 0));
            values.append(all.value(row, column));
        }

        // A fixed seed makes the 160 generated terms the same on each run.
        QRandomGenerator random(20261209);
        const QString extras = QStringLiteral("*?#[]!-' aAlL0");
        int checked = 0;
        for (int i = 0; i < 160; ++i) {
            // Start from a real value so most patterns match something; every other term runs
            // on into the value's Latin part, where the index can only narrow the rows.
            const QString value = values[random.bounded(values.size())];
            // For odd i the prefix is at most 6 characters; for even i it may be the whole value.
            const int longest = i % 2 ? 6 : int(value.size());
            QString term = value.left(1 + int(random.bounded(longest)));
            // Zero, one or two characters from extras are then inserted at random places, which
            // brings in wildcards, brackets, apostrophes and case changes.
            const int edits = int(random.bounded(3));
            for (int e = 0; e < edits; ++e) {
                const qsizetype at = random.bounded(term.size() + 1);
                term.insert(at, extras[random.bounded(extras.size())]);
            }
            const QString text =
                QStringLiteral(" select * from data where %1 like '%2*'").arg(field, term);
            RecordSource source(db, text);
            // The pattern is compiled before the refresh, so whenever the refresh succeeds the
            // compile must have succeeded too.
            const std::optional<LikePattern> pattern = LikePattern::compile(term + u'*');
            if (!source.refresh())
                continue;  // apostrophes or broken brackets
            QVERIFY(pattern);
            QStringList found;
            for (int row = 0; row < source.recordCount(); ++row)
                found.append(source.value(row, 0) + u'|' + source.value(row, column));
            QVERIFY2(found == bruteForce(ordinals, values, *pattern), qPrintable(term));
            ++checked;
        }
        // More than 80 of the 160 terms must reach the comparison, so refused terms cannot hide
        // most of the checks.
        QVERIFY(checked > 80);
    }

    // Attached letters find what a reader takes for the typed word with letters before it, and
    // nothing else: measured against a set of queries whose every candidate word a reader
    // judged (attached-letters-judged.tsv), verse by verse. Letter forms ignored find no fewer.
    void attachedLettersAReaderWouldAccept() {
        // Holds one verdict per query and word: accepted when the verdict column starts with
        // "yes", with the words after the second taken as verse references where it does not hold.
        struct Verdict {
            bool accepted = false;
            QStringList except;  // verses where the same letters are one word
        };
        QFile judgements(QFINDTESTDATA("attached-letters-judged.tsv"));
        QVERIFY(judgements.open(QIODevice::ReadOnly));
        QStringList queries;
        QHash<QString, QHash<QString, Verdict>> judged;
        // Lines starting with '#' and lines without exactly four tab-separated fields are skipped;
        // column 0 is the typed query, column 1 the word, column 2 the verdict, and queries keep
        // the order they first appear in.
        for (const QString& line : QString::fromUtf8(judgements.readAll()).split(u'\n')) {
            const QStringList fields = line.split(u'\t');
            if (line.startsWith(u'#') || fields.size() != 4)
                continue;
            if (!queries.contains(fields[0]))
                queries.append(fields[0]);
            const QStringList verdict = fields[2].split(u' ');
            judged[fields[0]][fields[1]] = {verdict.front() == u"yes", verdict.mid(2)};
        }
        QVERIFY(queries.size() >= 40);

        // Each line is "surah|verse|text", stored at position ordinal - 1 as a "surah:verse"
        // reference and a list of words.
        QFile clean(QStringLiteral(ZEPHYRANE_SOURCES_DIR "/quran-simple-clean.txt"));
        QVERIFY(clean.open(QIODevice::ReadOnly));
        QStringList references;  // by ordinal - 1
        QList<QStringList> words;
        for (const QString& line : QString::fromUtf8(clean.readAll()).split(u'\n')) {
            const QStringList fields = line.split(u'|');
            if (fields.size() != 3)
                continue;
            references.append(fields[0] + u':' + fields[1]);
            words.append(fields[2].split(u' ', Qt::SkipEmptyParts));
        }
        // The count is checked so that ordinal - 1 indexes both lists for every ordinal the
        // database returns.
        QCOMPARE(references.size(), 6236);

        std::shared_ptr<SqliteDatabase> db = openShipped("AWAR.MDB");
        QVERIFY(db);
        // Runs one attached-letters search with the given matching and returns the ordinals from
        // column 0; a failed refresh gives an empty set.
        const auto found = [&](const QString& typed, RecordSource::Matching matching) {
            RecordSource source(db, searchQueryText(typed));
            source.setMatching(matching);
            source.setAttachedLetters(true);
            QSet<int> ordinals;
            if (source.refresh()) {
                for (int row = 0; row < source.recordCount(); ++row)
                    ordinals.insert(source.value(row, 0).toInt());
            }
            return ordinals;
        };
        double precisionSum = 0, worstPrecision = 1, worstRecall = 1;
        int wholeRecall = 0;  // queries finding every verse a reader would
        for (const QString& typed : std::as_const(queries)) {
            const QHash<QString, Verdict>& verdicts = judged[typed];
            // A verse is relevant when one of its words starts with the typed text, or is a judged
            // word accepted outside its except list; judgedOnly gathers verses holding any judged
            // word, accepted or not.
            QSet<int> relevant, judgedOnly;
            for (qsizetype verse = 0; verse < words.size(); ++verse) {
                const int ordinal = int(verse + 1);
                for (const QString& word : words[verse]) {
                    if (word.startsWith(typed)) {
                        relevant.insert(ordinal);
                    } else if (auto verdict = verdicts.find(word); verdict != verdicts.end()) {
                        judgedOnly.insert(ordinal);
                        if (verdict->accepted && !verdict->except.contains(references[verse]))
                            relevant.insert(ordinal);
                    }
                }
            }
            const QSet<int> exact = found(typed, RecordSource::Matching::Exact);
            QVERIFY(!exact.isEmpty());
            // Every verse found is found for a word the set judges.
            for (const int ordinal : exact)
                QVERIFY2(relevant.contains(ordinal) || judgedOnly.contains(ordinal),
                         qPrintable(typed + u' ' + references[ordinal - 1]));
            // Precision is relevant hits over verses found, and recall is relevant hits over
            // relevant verses: 40 found with 39 relevant, out of 39 relevant, gives 0.975 and 1.0.
            const double precision = double((exact & relevant).size()) / double(exact.size());
            const double recall = double((exact & relevant).size()) / double(relevant.size());
            precisionSum += precision;
            worstPrecision = std::min(worstPrecision, precision);
            worstRecall = std::min(worstRecall, recall);
            wholeRecall += relevant.size() == (exact & relevant).size() ? 1 : 0;
            // Tolerant matching must find at least every verse that exact matching finds.
            QVERIFY2(found(typed, RecordSource::Matching::Tolerant).contains(exact),
                     qPrintable(typed));
        }
        // Every place of a word a reader takes is split so that the query finds it there: a verse
        // found through another of its words (19:94 holds عدا beside وَعَدَّهُمْ) hides a place
        // missed from the verses' count.
        SqliteStatement places =
            db->prepare(u"SELECT d.%1, d.%2, s.%3 FROM %4 d LEFT JOIN %5 s ON s.%6 = d.rowid"_s.arg(
                schema::kOrdinal, schema::kGridText, schema::kSplits, schema::kVerseTable,
                schema::kVerseSplitsTable, schema::kSplitRow));
        QStringList missedPlaces;
        // Each verse word comes with its split bits from the left-joined splits table, and a word
        // with no split row reads as 0.
        while (places.step()) {
            const QString word = places.columnText(1);
            const QString& reference = references[places.columnText(0).toInt() - 1];
            // The splits are read as a 16-bit mask, one bit per attached spelling, tested with
            // splitBit().
            const auto splits = quint16(places.columnInt64(2));
            for (const QString& typed : std::as_const(queries)) {
                const auto verdict = judged[typed].constFind(word);
                if (verdict == judged[typed].cend() || !verdict->accepted ||
                    verdict->except.contains(reference))
                    continue;
                // For each accepted judged word, some attached spelling of the query must both
                // start the word and have its split bit set at this place.
                const QList<AttachedSpelling>& spellings = attachedSpellings(typed, false);
                if (std::none_of(spellings.begin(), spellings.end(), [&](const auto& spelling) {
                        return word.startsWith(spelling.spell(typed)) &&
                               (splits & (1u << spelling.splitBit()));
                    }))
                    missedPlaces.append(typed + u' ' + word + u' ' + reference);
            }
        }
        QVERIFY(!places.failed());
        QVERIFY2(missedPlaces.isEmpty(), qPrintable(missedPlaces.join(u", ")));

        const double meanPrecision = precisionSum / double(queries.size());
        qInfo(
            "attached letters over %d queries: precision mean %.4f, worst %.4f; recall worst "
            "%.4f, whole for %d",
            int(queries.size()), meanPrecision, worstPrecision, worstRecall, wholeRecall);
        // Mean precision of at least 0.97 and worst of at least 0.90 hold over all judged queries,
        // while recall must be whole for each one.
        QVERIFY(meanPrecision >= 0.97);
        QVERIFY(worstPrecision >= 0.90);
        // Every word a reader would take, the short rests the vowels show attached among them:
        // وَلَاتَ, فَذَٰلِكُنَّ, لِنُفْسِدَ, كَلَمْحِ, the imperative in وَارْزُقْ, the verb in وَنَكْتُبُ.
        QCOMPARE(worstRecall, 1.0);
        QCOMPARE(wholeRecall, int(queries.size()));
    }
};

QTEST_GUILESS_MAIN(TestRecordSource)
#include "test_record_source.moc"
