// The notices of a file that cannot be used for now, made as the main window makes them, over
// the search and the surah reading joined as the window joins them: what each notice says, and
// what the reading keeps meanwhile and saves once it can.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>

#include "MainWindowFixture.h"
#include "SearchAndReadingStand.h"
#include "data/SettingsStore.h"
#include "data/StorageHealth.h"
#include "mainwindow/MainWindowSources.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/StorageNotice.h"
#include "mainwindow/SurahBox.h"

using namespace Qt::StringLiterals;

namespace {

// The stand with the window's four notices: the settings row, the surah position store, the
// verses and the search.
struct NoticeStand : SearchAndReadingStand {
    NoticeStand() : SearchAndReadingStand(Stored{}) { watchSources(fx.sources, window); }
};

}  // namespace

class TestStorageNotice : public QObject {
    Q_OBJECT

  private slots:
    void init() { MainWindowFixture::intervals = MainWindowFixture::kQuick; }

    // The surah position store that cannot be written is told and retried like the row.
    void refusedSurahPositionIsToldThenSaved() {
        NoticeStand stand;
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        QVERIFY(stand.fx.sources.store->save());
        const QString store = SettingsStore::fileName();
        QVERIFY(QFile::remove(store));
        QVERIFY(QDir().mkpath(store));  // a folder where the file belongs: no one can write it
        const auto unblock = qScopeGuard([&] { QDir().rmdir(store); });
        control<QPushButton>(w, u"Command2"_s)->click();
        control<SurahBox>(w, u"Combo1"_s)->setCurrentIndex(5);
        const QList<StorageNotice*> notices = w.findChildren<StorageNotice*>();
        QCOMPARE(notices.size(), 4);  // the row, the store, the verses and the search
        QTRY_VERIFY_WITH_TIMEOUT(notices[1]->message(), MainWindowFixture::kPatience);
        QPointer<QMessageBox> message = notices[1]->message();
        QVERIFY2(message->text().contains(store), qPrintable(message->text()));
        QVERIFY(QDir().rmdir(store));
        QTRY_VERIFY_WITH_TIMEOUT(!message, 10000);
        QCOMPARE(QSettings(store, QSettings::IniFormat).value(u"Settings/Quran1"_s).toString(),
                 u"5"_s);
    }

    // Each notice says what befell the file, not one guess for every fault.
    void noticeSaysWhatHappened_data() {
        QTest::addColumn<bool>("verses");  // the verse reads' notice, else the settings row's
        QTest::addColumn<StorageFault>("fault");
        QTest::addColumn<QString>("says");
        QTest::newRow("read-only") << false << StorageFault::ReadOnly << u"is read-only"_s;
        QTest::newRow("in use") << false << StorageFault::InUse << u"in use by another program"_s;
        QTest::newRow("disk full") << false << StorageFault::DiskFull << u"disk that holds"_s;
        QTest::newRow("moved") << false << StorageFault::Gone << u"was moved or deleted"_s;
        QTest::newRow("verses in use")
            << true << StorageFault::InUse << u"The verses cannot be read"_s;
    }
    void noticeSaysWhatHappened() {
        QFETCH(bool, verses);
        QFETCH(StorageFault, fault);
        QFETCH(QString, says);
        NoticeStand stand;
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        StorageHealth& health =
            verses ? stand.fx.sources.Data3->health() : stand.fx.sources.Data2->health();
        StorageNotice* notice = w.findChildren<StorageNotice*>().value(verses ? 2 : 0);
        health.report(false, fault, u"detail"_s);
        QTRY_VERIFY_WITH_TIMEOUT(notice->message(), MainWindowFixture::kPatience);
        const QString text = notice->message()->text();
        QVERIFY2(text.contains(says) && text.contains(u"Data/Quran.MDB"_s), qPrintable(text));
        QCOMPARE(text.contains(u"read-only"_s), fault == StorageFault::ReadOnly);
        health.report(true);
        QTRY_VERIFY_WITH_TIMEOUT(!notice->message(), MainWindowFixture::kPatience);
    }

    // A surah chosen while another program holds the file's exclusive lock: the panes keep what
    // they showed, the user is told, and the surah's first verse comes by itself once the lock
    // goes.
    void surahChosenUnderALockComesOnceFree() {
        NoticeStand stand;
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        control<QPushButton>(w, u"Command2"_s)->click();
        control<SurahBox>(w, u"Combo1"_s)->setCurrentIndex(1);
        QVERIFY(stand.settle());
        auto* versePane = control<QPlainTextEdit>(w, u"Text4"_s);
        const QString shown = versePane->toPlainText();
        QVERIFY(!shown.isEmpty());

        std::shared_ptr<SqliteDatabase> blocker = stand.fx.otherConnection();
        QVERIFY(blocker->execute(u"BEGIN EXCLUSIVE"));
        control<SurahBox>(w, u"Combo1"_s)->setCurrentIndex(4);
        QVERIFY(stand.settle());
        QCOMPARE(versePane->toPlainText(), shown);
        StorageNotice* notice = w.findChildren<StorageNotice*>().value(2);
        QTRY_VERIFY_WITH_TIMEOUT(notice->message(), MainWindowFixture::kPatience);
        QVERIFY(notice->message()->text().contains(u"in use by another program"_s));

        QVERIFY(blocker->execute(u"ROLLBACK"));
        const QString firstVerse = VerseLists::entry(MainWindowFixture::lists().List1, 670);
        QTRY_VERIFY_WITH_TIMEOUT(versePane->toPlainText().contains(firstVerse),
                                 MainWindowFixture::kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(!notice->message(), MainWindowFixture::kPatience);
        const QAbstractItemModel* rows = control<RecordGrid>(w, u"DBGrid2"_s)->model();
        QVERIFY(!rows->index(0, 0).data().toString().isEmpty());
    }
};

QTEST_MAIN(TestStorageNotice)
#include "test_storage_notice.moc"
