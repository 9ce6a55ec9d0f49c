// Settings survive what the user cannot control: a settings file that refuses writes, told in
// the interface language, and a program killed in the middle of a burst of changes.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <cstdio>

#include "MainWindowFixture.h"
#include "data/Settings.h"
#include "mainwindow/StorageNotice.h"
#include "mainwindow/SurahBox.h"
#include "presentation/InterfaceLanguage.h"

using namespace Qt::StringLiterals;

namespace {

// What the burst child reported: per field the last value it finished writing, and the one
// it had started writing when it was killed.
struct BurstReport {
    // Field name to the last value the child confirmed with an "ok" line; a field appears here
    // only once its first change is confirmed.
    std::map<QString, QString> written;
    QString inFlightField;
    QString inFlightValue;
    int changes = 0;
    bool pending = false;

    // Parses one tab-separated line. "set\tAiaNo\t30" records the change in flight. A following
    // "ok" moves it into written, clears the in-flight field and counts one change, giving
    // written["AiaNo"] = "30" and changes = 1. "pending" only raises the flag. A kill between
    // "set" and "ok" leaves the in-flight field set.
    void take(const QByteArray& line) {
        const QStringList parts = QString::fromUtf8(line).split(u'\t');
        if (parts.value(0) == u"set"_s) {
            inFlightField = parts.value(1);
            inFlightValue = parts.value(2);
        } else if (parts.value(0) == u"ok"_s) {
            written[inFlightField] = inFlightValue;
            inFlightField.clear();
            ++changes;
        } else if (parts.value(0) == u"pending"_s) {
            pending = true;
        }
    }
};

}  // namespace

class TestSettingsDurability : public QObject {
    Q_OBJECT

  private slots:
    // Another program holding the file's write lock stands for a read-only file (tests run
    // as root, whom permissions do not stop).
    void refusedWritesAreKeptTheUserToldOnceThenSaved() {
        // AiaNo starts at 20, so choosing 30 below is a real change that must be written.
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}, {u"AiaNo"_s, u"20"_s}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        auto* notice = w.findChild<StorageNotice*>();
        QVERIFY(notice);
        QVERIFY(!notice->message());

        // BEGIN IMMEDIATE on a second connection takes the write lock, so every write the window
        // tries fails until the ROLLBACK.
        std::shared_ptr<SqliteDatabase> blocker = fx.otherConnection();
        QVERIFY(blocker->execute(u"BEGIN IMMEDIATE"));
        // This first refused write must raise the notice at once.
        control<QComboBox>(w, u"Combo6"_s)
            ->setCurrentIndex(control<QComboBox>(w, u"Combo6"_s)->findText(u"30"_s));
        QPointer<QMessageBox> message = notice->message();
        QVERIFY(message);
        QVERIFY(message->isVisible());
        // Not modal, so the user can go on changing settings while it is shown.
        QVERIFY(!message->isModal());
        QVERIFY(message->text().contains(u"settings cannot be saved"_s));
        // The checkbox state after the click; stored NO4 is expected as "1" when this is true and
        // "0" otherwise.
        const bool bold = !control<QCheckBox>(w, u"Check0"_s)->isChecked();
        control<QCheckBox>(w, u"Check0"_s)->click();
        control<QAction>(w, u"Ku"_s)->trigger();
        // Two more refused writes still leave a single message box: the user is told only once.
        QCOMPARE(w.findChildren<QMessageBox*>().size(), 1);
        // The window goes on with the new values.
        QCOMPARE(control<QComboBox>(w, u"Combo6"_s)->currentText(), u"30"_s);
        QCOMPARE(w.Text2(), storedName(UiLanguage::Kurdish));

        // Freeing the lock lets the held values be written. The QPointer turns null when the box
        // is destroyed, which the test waits up to ten seconds for. Then all three changes must be
        // on disk.
        QVERIFY(blocker->execute(u"ROLLBACK"));
        QTRY_VERIFY_WITH_TIMEOUT(!message, 10000);
        QCOMPARE(fx.storedValue(u"AiaNo"_s), u"30"_s);
        QCOMPARE(fx.storedValue(u"NO4"_s), bold ? u"0"_s : u"1"_s);
        QCOMPARE(fx.storedValue(u"Lang"_s), storedName(UiLanguage::Kurdish));
    }

    // A surah chosen right before the window is closed is there at the next start.
    void surahChosenRightBeforeCloseIsKept() {
        // The stored last surah is reset to 0 first, so the 17 read at the end can only come from
        // the child's run.
        QTemporaryDir dir;
        MainWindowFixture::copyRuntimeData(dir.path());
        SettingsStore surahStore;
        surahStore.write(settings::kLastSurah.key, u"0"_s);
        QVERIFY(surahStore.save());
        QProcess child;
        // Runs this same binary in child mode (see main) over its own copy of the runtime data.
        child.start(QCoreApplication::applicationFilePath(), {u"--choose-and-close"_s, dir.path()});
        QVERIFY(child.waitForFinished(60000));
        // A normal exit with code 0 shows that the close ended the program, since
        // chooseAndCloseChild's own return gives 2.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // Reads the file with QSettings directly, going round the store, so the check is on what
        // reached disk.
        QCOMPARE(QSettings(SettingsStore::fileName(), QSettings::IniFormat)
                     .value(u"Settings/Quran1"_s)
                     .toString(),
                 u"17"_s);
    }

    // Each row holds a language, the start of the notice text in that language, and the direction
    // the notice must lay out in.
    void noticeSpeaksTheInterfaceLanguage_data() {
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("Arabic") << UiLanguage::Arabic << u"لا يمكن حفظ"_s << Qt::RightToLeft;
        QTest::newRow("Kurdish") << UiLanguage::Kurdish << u"ئێستا ناتوانرێت"_s << Qt::RightToLeft;
        QTest::newRow("English") << UiLanguage::English << u"Your settings"_s << Qt::LeftToRight;
    }
    void noticeSpeaksTheInterfaceLanguage() {
        QFETCH(UiLanguage, language);
        QFETCH(QString, opening);
        QFETCH(Qt::LayoutDirection, direction);
        // The language comes only from stored Lang, so the notice must follow the stored setting
        // from the start.
        MainWindowFixture fx(Stored{{u"Lang"_s, storedName(language)}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        std::shared_ptr<SqliteDatabase> blocker = fx.otherConnection();
        QVERIFY(blocker->execute(u"BEGIN IMMEDIATE"));
        // One refused click is enough to raise the notice.
        control<QCheckBox>(w, u"Check0"_s)->click();
        QMessageBox* message = w.findChild<StorageNotice*>()->message();
        QVERIFY(message);
        QVERIFY2(message->text().startsWith(opening), qPrintable(message->text()));
        QCOMPARE(message->layoutDirection(), direction);
        QVERIFY(blocker->execute(u"ROLLBACK"));
    }

    void killedDuringABurstOfChangesKeepsTheLastValues() {
        QTemporaryDir dir;
        MainWindowFixture::copyRuntimeData(dir.path());
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {u"--burst"_s, dir.path()});
        QVERIFY(child.waitForStarted());

        BurstReport report;
        // Reads whole lines only; chopped(1) drops the trailing newline.
        auto readLines = [&] {
            while (child.canReadLine())
                report.take(child.readLine().chopped(1));
        };
        // Polls in 100 ms waits for up to a minute, until 300 confirmed changes (75 rounds over
        // the four fields) or the child ends.
        const bool enough = QTest::qWaitFor(
            [&] {
                child.waitForReadyRead(100);
                readLines();
                return report.changes >= 300 || child.state() == QProcess::NotRunning;
            },
            60000);
        QVERIFY(enough);
        // The child must still be running, or no kill in the middle of the burst takes place.
        QCOMPARE(child.state(), QProcess::Running);
        child.kill();  // SIGKILL: no handler runs
        QVERIFY(child.waitForFinished(15000));
        // Lines already in the pipe are read after the kill; a line cut without its newline never
        // satisfies canReadLine.
        readLines();  // a cut last line stays unread
        // Every change was reported "ok", so no confirmed value was still waiting to be written.
        QVERIFY(!report.pending);
        // The four fields are AiaNo, NO4, Lang and Aia, each confirmed at least once after 300
        // changes.
        QCOMPARE(report.written.size(), size_t(4));

        // A new start reads the last values, or the one being written at the kill.
        QObject owner;
        Quran1Sources sources;
        // openQuran1Sources returns a failure message only when opening fails, so an empty result
        // means the files opened.
        QVERIFY(!openQuran1Sources(dir.path(), MainWindowFixture::lists(), &owner, sources));
        // Each field must hold its last confirmed value. The in-flight field may instead already
        // hold the value announced at the kill: after "set\tLang\t…" with no "ok", either value
        // passes.
        for (const auto& [field, value] : report.written) {
            const QString stored = sources.Data2->value(field);
            if (field == report.inFlightField && stored == report.inFlightValue)
                continue;
            QCOMPARE(stored, value);
        }
        Quran1 w(sources);
        w.show();
        QVERIFY(MainWindowFixture::settle(w));
        // The controls are checked only once Timer2 has stopped, within kPatience.
        QTRY_VERIFY_WITH_TIMEOUT(!control<QTimer>(w, u"Timer2"_s)->isActive(),
                                 MainWindowFixture::kPatience);
        QCOMPARE(control<QComboBox>(w, u"Combo6"_s)->currentText(),
                 sources.Data2->value(u"AiaNo"_s));
        QCOMPARE(control<QComboBox>(w, u"Combo2"_s)->currentText(), sources.Data2->value(u"Aia"_s));
        QCOMPARE(control<QCheckBox>(w, u"Check0"_s)->isChecked(),
                 sources.Data2->read(settings::kVerseBold));
        // The stored language must name a known language, and the Ar and Ku actions are checked
        // only when it matches their language; for English neither is checked.
        QCOMPARE(languageStoredAs(w.Text2()).has_value(), true);
        QCOMPARE(control<QAction>(w, u"Ar"_s)->isChecked(),
                 w.Text2() == storedName(UiLanguage::Arabic));
        QCOMPARE(control<QAction>(w, u"Ku"_s)->isChecked(),
                 w.Text2() == storedName(UiLanguage::Kurdish));
    }
};

namespace {

// Flushes each line at once so the parent sees it when written, not when a buffer fills or at
// exit, which a SIGKILL never reaches.
void report(const QString& line) {
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// A child process's main window over the runtime copy in `folder`, settled.
struct ChildWindow {
    explicit ChildWindow(const char* folder) {
        // Test mode keeps the child's standard paths apart from the user's. A failure to open the
        // sources ends the child with qFatal, which the parent sees as an abnormal exit.
        QStandardPaths::setTestModeEnabled(true);
        if (auto failure = openQuran1Sources(QString::fromLocal8Bit(folder),
                                             MainWindowFixture::lists(), &owner, sources))
            qFatal("%s", qPrintable(*failure));
        window = std::make_unique<Quran1>(sources);
        window->show();
        MainWindowFixture::settle(*window);
    }

    // Members are destroyed in reverse order: the window first, then sources, then owner.
    QObject owner;
    Quran1Sources sources;
    std::unique_ptr<Quran1> window;
};

// Child process for the kill test: changes sizes, bold flags, languages and fonts as fast as
// it can, announcing each change before it and confirming it once written.
int burstChild(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ChildWindow child(argv[2]);
    Quran1& w = *child.window;
    const Quran1Sources& sources = child.sources;

    const std::pair<QAction*, UiLanguage> languages[] = {
        {control<QAction>(w, u"Ar"_s), UiLanguage::Arabic},
        {control<QAction>(w, u"Ku"_s), UiLanguage::Kurdish},
        {control<QAction>(w, u"En"_s), UiLanguage::English}};
    const QStringList fonts = {u"Arial"_s, u"Tahoma"_s, u"Andalus"_s};
    // The parent kills the child long before 100000 steps. step % 4 picks the field and step / 4
    // the round, which picks language and font; step 10 is case 2 in round 2, giving English.
    for (int step = 0; step < 100000; ++step) {
        const int round = step / 4;
        switch (step % 4) {
            case 0: {
                // Wraps to index 0 after the last item, so every step is a real change.
                const int next = (control<QComboBox>(w, u"Combo6"_s)->currentIndex() + 1) %
                                 control<QComboBox>(w, u"Combo6"_s)->count();
                report(u"set\tAiaNo\t"_s + control<QComboBox>(w, u"Combo6"_s)->itemText(next));
                control<QComboBox>(w, u"Combo6"_s)->setCurrentIndex(next);
                break;
            }
            case 1:
                // Announces the flag the click is about to set, encoded as it is stored.
                report(u"set\tNO4\t"_s + settings::BoldFlag::encode(
                                             !control<QCheckBox>(w, u"Check0"_s)->isChecked()));
                control<QCheckBox>(w, u"Check0"_s)->click();
                break;
            case 2: {
                const auto& [action, language] = languages[round % 3];
                report(u"set\tLang\t"_s + storedName(language));
                action->trigger();
                break;
            }
            default:
                report(u"set\tAia\t"_s + fonts[round % 3]);
                control<QComboBox>(w, u"Combo2"_s)->setEditText(fonts[round % 3]);
        }
        // "ok" tells the parent the change is fully written and counts; "pending" fails the
        // parent's check.
        report(sources.Data2->hasPendingWrites() ? u"pending"_s : u"ok"_s);
        // Lets the window handle its queued events between changes.
        QCoreApplication::processEvents();
    }
    return 0;
}

// Child process for the close test: chooses a surah and closes the window at once.
int chooseAndCloseChild(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ChildWindow child(argv[2]);
    Quran1& w = *child.window;
    control<QPushButton>(w, u"Command2"_s)->click();
    // The parent expects "17" stored once the window has closed.
    control<SurahBox>(w, u"Combo1"_s)->setCurrentIndex(17);
    w.close();
    return 2;  // the close ends the program before this
}

}  // namespace

// Exactly three arguments with a mode flag run a child, which makes its own QApplication; anything
// else runs the tests.
int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], "--burst") == 0)
        return burstChild(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--choose-and-close") == 0)
        return chooseAndCloseChild(argc, argv);
    QApplication app(argc, argv);
    TestSettingsDurability test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings_durability.moc"
