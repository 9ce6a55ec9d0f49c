#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "FactoryVerseLists.h"
#include "data/RecordSource.h"
#include "data/SettingsRow.h"
#include "data/SettingsStore.h"
#include "database/SqliteDatabase.h"
#include "engine/QuranEngine.h"
#include "mainwindow/MainWindowSources.h"
#include "mainwindow/Quran1.h"
#include "presentation/CaptionWriter.h"

using Stored = std::map<QString, QString>;

// The control of object name `name` in `window`; the test cannot go on without it.
template <typename Control>
Control* control(const QObject& window, const QString& name) {
    auto* found = qobject_cast<Control*>(findControl(window, name));
    if (!found)
        qFatal("%s has no control %s", qPrintable(window.objectName()), qPrintable(name));
    return found;
}

// A main window over a private copy of the runtime databases, with the shipped verse lists.
class MainWindowFixture {
  public:
    static const VerseLists& lists() { return factoryVerseLists(); }

    // The steps that wait for the user, shortened in their order; a test whose outcome does not
    // hang on the real waits sets them for its windows.
    static constexpr Quran1Intervals kQuick{2, 2, 3};
    static inline Quran1Intervals intervals;
    // The searches prepared from before the window is created, as the program starts it.
    static inline bool searchesPrepared = false;

    // Stored values to put into the settings row before the window is created.
    explicit MainWindowFixture(const Stored& stored = {}, const QString& storedSurahPosition = {}) {
        openSources(stored, storedSurahPosition);
        window = std::make_unique<Quran1>(sources, intervals);
        window->show();
    }
    // What a window works on, for a component built alone, without the window.
    struct WithoutWindow {};
    MainWindowFixture(WithoutWindow, const Stored& stored,
                      const QString& storedSurahPosition = {}) {
        openSources(stored, storedSurahPosition);
    }

    void openSources(const Stored& stored, const QString& storedSurahPosition) {
        QStandardPaths::setTestModeEnabled(true);
        const QString data = copyRuntimeData(dir.path());
        if (!stored.empty()) {
            QString why;
            std::shared_ptr<SqliteDatabase> db = SqliteDatabase::open(
                data + QStringLiteral("/Quran.MDB"), SqliteDatabase::Mode::ReadWrite, &why);
            SettingsRow row(db);
            row.load();
            for (const auto& [field, value] : stored)
                row.write(field, value);
        }
        if (auto failure = openQuran1Sources(dir.path(), lists(), &owner, sources))
            qFatal("%s", qPrintable(*failure));
        sources.store->write(settings::kLastSurah.key, storedSurahPosition);
        // The search's own choices start as a new user's, whatever an earlier test chose.
        sources.store->write(settings::kTolerantSearch.key, QString());
        sources.store->write(settings::kAttachedLetters.key, QString());
        sources.store->write(settings::kWordsInAnyOrder.key, QString());
        sources.store->write(settings::kSearchIn.key, QString());
        sources.store->write(settings::kLastVerse.key, QString());
        sources.store->write(settings::kSearchMatch.key, QString());
        sources.store->write(settings::kSearchScope.key, QString());
        sources.store->write(settings::kPageTheme.key, QString());
        sources.store->write(settings::kRecitationFolder.key, QString());
        sources.store->write(settings::kVerseScript.key, QString());
        const settings::Declaration copyOptions[] = {
            settings::kCopyVowels, settings::kCopyReference, settings::kCopyDigits,
            settings::kCopyBrackets};
        for (const settings::Declaration& option : copyOptions)
            sources.store->write(option.key, option.factory.toString());
        if (searchesPrepared)
            sources.Data1->prepareSearches();
    }

    // Gives `folder` its own copy of the runtime databases; returns its Data folder.
    static QString copyRuntimeData(const QString& folder) {
        const QString data = folder + QStringLiteral("/Data");
        QDir().mkpath(data);
        const QString run = QStringLiteral(ZEPHYRANE_FACTORY_DIR "/Data/");
        QFile::copy(run + QStringLiteral("Quran.MDB"), data + QStringLiteral("/Quran.MDB"));
        QFile::setPermissions(data + QStringLiteral("/Quran.MDB"),
                              QFile::ReadOwner | QFile::WriteOwner);
        // The search database is only read.
        QFile::link(run + QStringLiteral("AWAR.MDB"), data + QStringLiteral("/AWAR.MDB"));
        return data;
    }

    // Long enough for a busy machine to run what a test waits on; only a fault waits it out.
    static constexpr int kPatience = 60000;

    // Runs the event loop until every display step armed so far has run.
    bool settle() { return settle(*window); }
    static bool settle(Quran1& w) {
        return QTest::qWaitFor(
            [&] {
                return !control<QTimer>(w, QStringLiteral("Timer1"))->isActive() &&
                       !control<QTimer>(w, QStringLiteral("Timer6"))->isActive() &&
                       !control<QTimer>(w, QStringLiteral("Timer3"))->isActive() &&
                       !control<QTimer>(w, QStringLiteral("Timer11"))->isActive();
            },
            kPatience);
    }

    // Types `text` key by key, as a keyboard would (any script).
    static void type(QWidget* widget, const QString& text) {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The stored value of a settings-row field, read back from the file once a scheduled
    // write has run.
    QString storedValue(const QString& field) {
        if (!QTest::qWaitFor([&] { return !sources.Data2->hasWriteScheduled(); }, kPatience))
            return QStringLiteral("(the scheduled write never ran)");
        QString why;
        SettingsRow row(SqliteDatabase::open(dir.filePath(QStringLiteral("Data/Quran.MDB")),
                                             SqliteDatabase::Mode::ReadOnly, &why));
        row.load();
        return row.value(field);
    }

    // A connection of its own to the private settings database, as another program holds one.
    std::shared_ptr<SqliteDatabase> otherConnection() const {
        QString why;
        return SqliteDatabase::open(dir.filePath(QStringLiteral("Data/Quran.MDB")),
                                    SqliteDatabase::Mode::ReadWrite, &why);
    }

    QTemporaryDir dir;
    QObject owner;
    Quran1Sources sources;
    std::unique_ptr<Quran1> window;
};

// What a component of the main window built alone stands on: the runtime data without the
// window, a window of its own filled by a frame, and the engine over the data.
struct ComponentStand {
    // The runtime data: the stand's own, or shared with the stands of later starts.
    std::unique_ptr<MainWindowFixture> ownData;
    MainWindowFixture& fx;
    QMainWindow window;
    QGroupBox* frame = new QGroupBox(&window);
    QuranEngine engine{MainWindowFixture::lists(), *fx.sources.Data1, *fx.sources.Data3};

    // Stored values to put into the settings row first; no search word by default.
    explicit ComponentStand(const Stored& stored = {{QStringLiteral("Kalima"), QString()}},
                            const QString& storedSurahPosition = {})
        : ownData(std::make_unique<MainWindowFixture>(MainWindowFixture::WithoutWindow{}, stored,
                                                      storedSurahPosition)),
          fx(*ownData) {
        standOn();
    }
    // On the data a stand of an earlier start left.
    explicit ComponentStand(MainWindowFixture& data) : fx(data) { standOn(); }

  private:
    void standOn() {
        engine.setPlaces(fx.sources.places);
        window.setCentralWidget(frame);
    }
};
