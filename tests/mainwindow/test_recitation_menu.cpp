// The reader's recordings played, over the panes joined to the surah reading as the main window
// joins them: the playlist in order, the panes following.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

#include "MainWindowFixture.h"
#include "SearchAndReadingStand.h"
#include "corpus/SurahCatalogue.h"
#include "mainwindow/RecitationMenu.h"

using namespace Qt::StringLiterals;

namespace {

// A tone of `milliseconds` as a WAV file: 8 kHz, 16-bit mono.
QByteArray toneWave(int milliseconds) {
    constexpr int kRate = 8000;
    // Multiplying before dividing keeps whole samples: 200 ms gives 8000 × 200 / 1000 = 1600
    // samples.
    const int samples = kRate * milliseconds / 1000;
    QByteArray wave;
    // Writes each value little-endian, as WAV requires; the cast at each call decides whether 2 or
    // 4 bytes are written.
    const auto append = [&wave](auto value) {
        char bytes[sizeof value];
        qToLittleEndian(value, bytes);
        wave.append(bytes, sizeof value);
    };
    wave += "RIFF";
    // The RIFF size counts the 36 header bytes that follow this field plus 2 bytes per sample:
    // 1600 samples give 36 + 3200 = 3236.
    append(quint32(36 + 2 * samples));
    wave += "WAVEfmt ";
    append(quint32(16));
    append(quint16(1));  // PCM
    append(quint16(1));  // mono
    append(quint32(kRate));
    // Byte rate and block align follow from mono 16-bit: 2 bytes a sample, so 16000 bytes a second
    // and 2 bytes a frame.
    append(quint32(2 * kRate));
    append(quint16(2));
    append(quint16(16));
    wave += "data";
    append(quint32(2 * samples));
    for (int i = 0; i < samples; ++i)
        append(qint16(8000 * std::sin(2 * M_PI * 440.0 * i / kRate)));
    return wave;
}

// The Recitation menu, told the verse the panes show; the verse recited is read.
struct RecitationStand : SearchAndReadingStand {
    // Built after the base stand, so the window, the store and readVerse() it takes already exist.
    RecitationMenu recitation{window, *fx.sources.store, readVerse()};

    // Joined in the body, once the menu member is built.
    RecitationStand() : SearchAndReadingStand(Stored{}) { joinVerseMenu(recitation); }
};

}  // namespace

class TestRecitationMenu : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test function, so every test starts with the quick intervals.
    void init() { MainWindowFixture::intervals = MainWindowFixture::kQuick; }

    // A range recited twice from the reader's folder, in order, the panes following; a verse
    // without a recording is named and skipped each time.
    void recitationFollowsItsPlaylist() {
        RecitationStand stand;
        QVERIFY(stand.settle());
        QMainWindow& w = stand.window;
        QTemporaryDir folder;
        // Only verses 255 and 257 get a recording, one with an upper-case extension; 256 has none.
        for (const QString& name : {u"002255.wav"_s, u"002257.WAV"_s}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(toneWave(200));
        }
        RecitationMenu* recitation = &stand.recitation;
        QVERIFY(control<QAction>(w, u"RecitationHowTo"_s)->isVisible());
        // Playing stays off until a folder is set and a verse is shown.
        QVERIFY(!control<QAction>(w, u"PlayVerse"_s)->isEnabled());
        recitation->setFolder(folder.path());
        QVERIFY(!control<QAction>(w, u"RecitationHowTo"_s)->isVisible());
        QCOMPARE(stand.fx.sources.store->read(settings::kRecitationFolder), folder.path());

        const SurahCatalogue& catalogue = SurahCatalogue::instance();
        const Surah& baqarah = catalogue.rows()[1];
        stand.reading.goToVerse(baqarah, 1);
        QVERIFY(stand.settle());
        QVERIFY(control<QAction>(w, u"PlayVerse"_s)->isEnabled());
        const qint64 first = catalogue.verseOrdinal(baqarah, 255);
        QList<qint64> started, followed;
        QStringList lines;
        connect(recitation, &RecitationMenu::verseStarted, this, [&](qint64 ordinal) {
            started.append(ordinal);
            followed.append(stand.engine.currentVerseOrdinal());
            lines.append(control<QLabel>(w, u"RecitationStatus"_s)->text());
        });
        QStringList told;
        connect(w.statusBar(), &QStatusBar::messageChanged, this, [&](const QString& message) {
            if (!message.isEmpty())
                told.append(message);
        });
        QSignalSpy ended(recitation, &RecitationMenu::ended);
        // Three verses played twice give six positions; 256 holds positions 2 and 5, so the status
        // lines read 1, 3, 4 and 6 of 6.
        recitation->play(RecitationPlaylist({first, first + 2}, 2));
        // Four 200 ms tones need far less, but the wait is generous.
        QVERIFY(QTest::qWaitFor([&] { return !ended.isEmpty(); }, 60000));
        QCOMPARE(started, (QList<qint64>{first, first + 2, first, first + 2}));
        // The engine's current verse at each start shows the panes followed the playlist.
        QCOMPARE(followed, started);
        QCOMPARE(lines, (QStringList{u"Al-Baqarah 255 · 1 of 6"_s, u"Al-Baqarah 257 · 3 of 6"_s,
                                     u"Al-Baqarah 255 · 4 of 6"_s, u"Al-Baqarah 257 · 6 of 6"_s}));
        QVERIFY(!told.isEmpty());
        // Every status-bar message names the verse without a recording and the folder searched.
        for (const QString& message : told)
            QVERIFY2(message.startsWith(u"No recording 002256 in "_s), qPrintable(message));
        QVERIFY(stand.settle());
        QVERIFY(control<QPlainTextEdit>(w, u"Text4"_s)
                    ->toPlainText()
                    .contains(VerseLists::entry(MainWindowFixture::lists().List1, first + 2)));
        // Once the playlist ends, stopping is off and the status label is cleared.
        QVERIFY(!control<QAction>(w, u"StopRecitation"_s)->isEnabled());
        QVERIFY(control<QLabel>(w, u"RecitationStatus"_s)->text().isEmpty());
    }
};

QTEST_MAIN(TestRecitationMenu)
#include "test_recitation_menu.moc"
