/*
 * Tests SqliteDatabase's open modes, its prepared statements and its schema lookup, using files in
 * a temporary folder that lasts as long as the test object. Each slot opens its own named file
 * through the open helper. The checks cover refused opens (absent, garbage, folder, empty, or an
 * existing file under Create), binding by position, column names, and telling a locked schema
 * apart from a missing table.
 */
#include <QTemporaryDir>
#include <QTest>

#include "database/SqliteDatabase.h"

using namespace Qt::StringLiterals;

class TestSqliteDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Returns null on failure after printing the reason with qWarning, so a failing QVERIFY(db)
    // shows the cause in the log.
    std::unique_ptr<SqliteDatabase> open(const QString& name, SqliteDatabase::Mode mode) {
        QString why;
        std::unique_ptr<SqliteDatabase> db = SqliteDatabase::open(dir_.filePath(name), mode, &why);
        if (!db)
            qWarning() << why;
        return db;
    }

  private slots:
    void openRefusesWhatIsNotADatabase() {
        QString why;
        // An absent file is refused in both ReadOnly and ReadWrite, and the exists checks show
        // that neither attempt left a file behind.
        QVERIFY(!SqliteDatabase::open(dir_.filePath(u"absent.MDB"_s),
                                      SqliteDatabase::Mode::ReadOnly, &why));
        QVERIFY(!QFile::exists(dir_.filePath(u"absent.MDB"_s)));
        QVERIFY(!SqliteDatabase::open(dir_.filePath(u"absent.MDB"_s),
                                      SqliteDatabase::Mode::ReadWrite, &why));
        QVERIFY(!QFile::exists(dir_.filePath(u"absent.MDB"_s)));
        QFile garbage(dir_.filePath(u"garbage.MDB"_s));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // A file of filler bytes is not a database, so the open fails and must still give a
        // reason.
        garbage.write(QByteArray(4096, '\x5a'));
        garbage.close();
        QVERIFY(!SqliteDatabase::open(garbage.fileName(), SqliteDatabase::Mode::ReadOnly, &why));
        QVERIFY(!why.isEmpty());

        // A folder or an empty file in a database's place is said to be just that.
        QVERIFY(QDir(dir_.path()).mkdir(u"folder.MDB"_s));
        QVERIFY(!SqliteDatabase::open(dir_.filePath(u"folder.MDB"_s),
                                      SqliteDatabase::Mode::ReadWrite, &why));
        QVERIFY2(why.contains(u"folder"_s), qPrintable(why));
        QFile empty(dir_.filePath(u"empty.MDB"_s));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(!SqliteDatabase::open(empty.fileName(), SqliteDatabase::Mode::ReadOnly, &why));
        QVERIFY2(why.contains(u"empty"_s), qPrintable(why));
    }

    void createMakesOnlyANewFile() {
        {
            std::unique_ptr<SqliteDatabase> db = open(u"new.MDB"_s, SqliteDatabase::Mode::Create);
            QVERIFY(db);
            QVERIFY(db->execute(u"CREATE TABLE Lang (Kalima TEXT)"));
        }
        QString why;
        QVERIFY(
            !SqliteDatabase::open(dir_.filePath(u"new.MDB"_s), SqliteDatabase::Mode::Create, &why));
        QVERIFY(why.contains(u"exists"_s));
        std::unique_ptr<SqliteDatabase> kept = open(u"new.MDB"_s, SqliteDatabase::Mode::ReadOnly);
        QVERIFY(kept);
        // The lowercase query returns the name as the schema stores it, "Lang".
        QCOMPARE(kept->tableName(u"lang"), u"Lang"_s);
    }

    void statementBindsInOrderAndNamesItsColumns() {
        std::unique_ptr<SqliteDatabase> db = open(u"columns.MDB"_s, SqliteDatabase::Mode::Create);
        QVERIFY(db);
        SqliteStatement select = db->prepare(u"SELECT ?1 AS Kalima, ?2 AS \"Sura No\", ?3");
        QVERIFY(select.isValid());
        // The texts bind to ?1, ?2 and ?3 in list order; the third, an empty QString, reads back
        // equal to QString().
        select.bindTexts({u"بسم الله'"_s, u"113"_s, QString()});
        QVERIFY(select.step());
        QCOMPARE(select.columnCount(), 3);
        QCOMPARE(select.columnName(0), u"Kalima"_s);
        // The quoted alias keeps its space, and columnName returns it unchanged.
        QCOMPARE(select.columnName(1), u"Sura No"_s);
        QCOMPARE(select.columnText(0), u"بسم الله'"_s);
        QCOMPARE(select.columnText(1), u"113"_s);
        QCOMPARE(select.columnText(2), QString());
    }

    // A schema that cannot be read is not mistaken for a missing table.
    void tableNameTellsAnErrorFromAbsence() {
        std::unique_ptr<SqliteDatabase> reader =
            open(u"locked.MDB"_s, SqliteDatabase::Mode::Create);
        QVERIFY(reader);
        QVERIFY(reader->execute(u"CREATE TABLE Data (No TEXT)"));
        QString why;
        // A missing table gives an empty name with why left empty, which marks absence rather than
        // failure.
        QCOMPARE(reader->tableName(u"Lang", &why), QString());
        QVERIFY(why.isEmpty());

        std::unique_ptr<SqliteDatabase> writer =
            open(u"locked.MDB"_s, SqliteDatabase::Mode::ReadWrite);
        QVERIFY(writer);
        // While the writer holds an exclusive transaction the reader cannot read the schema, so it
        // gets an empty name with a nonempty why; after the rollback the lookup succeeds.
        QVERIFY(writer->execute(u"BEGIN EXCLUSIVE"));
        QCOMPARE(reader->tableName(u"Data", &why), QString());
        QVERIFY(!why.isEmpty());
        QVERIFY(writer->execute(u"ROLLBACK"));
        QCOMPARE(reader->tableName(u"data"), u"Data"_s);
    }
};

QTEST_GUILESS_MAIN(TestSqliteDatabase)
#include "test_sqlite_database.moc"
