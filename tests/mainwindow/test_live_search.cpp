// The search and the reading driven through the real window, as it joins its components: the
// first search typed, the stored word's match at start-up, and Go to Verse with the verse's
// menus following. Each component's own behaviour is tested on a stand of its own.
#include <QAction>
#include <QMessageBox>

#include "MainWindowFixture.h"
#include "WindowProbes.h"
#include "corpus/SurahCatalogue.h"
#include "data/VerseNoteStore.h"
#include "mainwindow/RecitationMenu.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SurahBox.h"

using namespace Qt::StringLiterals;

class TestLiveSearch : public QObject {
    Q_OBJECT

  private slots:
    void init() { MainWindowFixture::intervals = MainWindowFixture::kQuick; }

    void typingSearchesAtOnce() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"الرحمن"_s);
        QCOMPARE(w.engine().searchWord(), u"الرحمن"_s);
        QCOMPARE(w.sources.Data1->recordSource(), searchQuery(u"الرحمن"_s));
        const int matches = w.sources.Data1->recordCount();
        QVERIFY(matches > 0);
        QCOMPARE(control<RecordGrid>(w, u"DBGrid1"_s)->model()->rowCount(), matches);
        // The verse text takes the width the references leave, the longest of them whole.
        const auto* grid = control<RecordGrid>(w, u"DBGrid1"_s);
        QCOMPARE(grid->columnWidth(0) + grid->columnWidth(1), grid->viewport()->width());
        QVERIFY(grid->columnWidth(0) > grid->columnWidth(1));
        QVERIFY(grid->columnWidth(1) > grid->fontMetrics().horizontalAdvance(u" الشعراء 227"_s));
        const qint64 first = w.sources.Data1->field(u"No1"_s).toLongLong();
        QVERIFY(control<QPlainTextEdit>(w, u"Text4"_s)
                    ->toPlainText()
                    .startsWith(u"( "_s + verseOf(first) + u" ) "_s));
        QVERIFY(control<QTimer>(w, u"Timer11"_s)->isActive());
        QVERIFY(fx.settle());
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(),
                 QString::number(matches) + u' ' + w.Text6());
        // A screen reader is told the count too, wherever the focus is; the box still tells
        // what it is for.
        QCOMPARE(announced(w), QString::number(matches) + u" matches"_s);
        QVERIFY(QAccessible::queryAccessibleInterface(control<QLineEdit>(w, u"Text"_s))
                    ->text(QAccessible::Description)
                    .startsWith(u"Type a word of a verse"_s));
        QCOMPARE(w.sources.Data1->absolutePosition(), 0);
        QCOMPARE(fx.storedValue(u"Kalima"_s), u"الرحمن"_s);
    }

    // After start the panes show the stored word's first match, or nothing when it has none,
    // or the match the last run reached when the search still finds it there, also once the
    // search has waited for what it looks through.
    void startUpShowsTheStoredWordsMatch_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("stored");  // the match the last run reached
        QTest::addColumn<bool>("prepared");   // the searches being prepared at start
        QTest::addColumn<qint64>("ordinal");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("english");  // the end of the English pane
        QTest::addColumn<int>("match");
        // The count line's wait; a millisecond always ends while the window is still being
        // built, as a longer wait may on a slow machine.
        QTest::addColumn<int>("countLine");
        const int quick = MainWindowFixture::kQuick.countLine;
        QTest::newRow("a match") << u"واعدنا"_s << QString() << false << qint64(58)
                                 << u"البقرة 51"_s << u"]  Al-Baqarah (51)"_s << 0 << quick;
        QTest::newRow("no match") << u"ضضض"_s << QString() << false << qint64(0) << QString()
                                  << QString() << -1 << quick;
        QTest::newRow("no match, counted while the window is built")
            << u"ضضض"_s << QString() << false << qint64(0) << QString() << QString() << -1 << 1;
        QTest::newRow("the match reached") << u"الرحمن"_s << u"5 2295"_s << false << qint64(2295)
                                           << u"مريم 45"_s << u"]  Maryam (45)"_s << 4 << quick;
        QTest::newRow("the match reached, searches prepared")
            << u"الرحمن"_s << u"5 2295"_s << true << qint64(2295) << u"مريم 45"_s
            << u"]  Maryam (45)"_s << 4 << quick;
        QTest::newRow("another search's match")
            << u"الرحمن"_s << u"5 58"_s << false << qint64(1) << u"الفاتحة 1"_s
            << u"]  Al-Fatiha (1)"_s << 0 << quick;
    }
    void startUpShowsTheStoredWordsMatch() {
        QFETCH(QString, word);
        QFETCH(QString, stored);
        QFETCH(bool, prepared);
        QFETCH(qint64, ordinal);
        QFETCH(QString, reference);
        QFETCH(QString, english);
        QFETCH(int, match);
        QFETCH(int, countLine);
        MainWindowFixture::searchesPrepared = prepared;
        MainWindowFixture::intervals.countLine = countLine;
        MainWindowFixture fx(Stored{{u"Kalima"_s, word}});
        MainWindowFixture::searchesPrepared = false;
        Quran1& w = *fx.window;
        // The count line's wait ends while the stored word's search still waits for what it
        // reads, as on a busy machine; what was said of it by the time its rows come.
        QObject::connect(control<QTimer>(w, u"Timer3"_s), &QTimer::timeout, &w, [&w] {
            if (w.sources.Data1->refreshWaits())
                QMetaObject::invokeMethod(control<QTimer>(w, u"Timer11"_s), "timeout");
        });
        QStringList saidWhileWaiting;
        QObject::connect(w.sources.Data1, &RecordSource::refreshedLate, &w,
                         [&] { saidWhileWaiting << announced(w); });
        fx.sources.store->write(settings::kSearchMatch.key, stored);  // before the start-up step
        QVERIFY(fx.settle());  // the surah refresh at half a second included
        QTRY_COMPARE_WITH_TIMEOUT(w.sources.Data1->absolutePosition(), match, 60000);
        QCOMPARE(control<RecordGrid>(w, u"DBGrid1"_s)->currentIndex().row(), match);
        if (ordinal == 0) {
            QCOMPARE(w.sources.Data1->recordCount(), 0);
            // The count line follows the search, which may still wait for what it reads.
            QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(w, u"Text3"_s)->text(), u"0 "_s + w.Text6(),
                                      MainWindowFixture::kPatience);
            for (QPlainTextEdit* pane :
                 {control<QPlainTextEdit>(w, u"Text4"_s), control<QPlainTextEdit>(w, u"Te1"_s),
                  control<QPlainTextEdit>(w, u"TE2"_s), control<QPlainTextEdit>(w, u"TE3"_s)})
                QCOMPARE(pane->toPlainText(), QString());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(),
                                  u"( "_s + verseOf(ordinal) + u" ) "_s + reference + u"] \u0640"_s,
                                  MainWindowFixture::kPatience);
        QVERIFY(control<QPlainTextEdit>(w, u"TE3"_s)->toPlainText().endsWith(english));
        QCOMPARE(w.sources.store->read(settings::kSearchMatch.key),
                 QString::number(match + 1) + u' ' + QString::number(ordinal));
        // Nothing, not even "0 matches": the count line comes with the real count.
        const int count = w.sources.Data1->recordCount();
        QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(w, u"Text3"_s)->text(),
                                  QString::number(count) + u' ' + w.Text6(),
                                  MainWindowFixture::kPatience);
        QCOMPARE(announced(w), QCoreApplication::translate("Quran1", "%n matches", nullptr, count));
        QCOMPARE(saidWhileWaiting.join(QString()), QString());
    }

    // Go to a verse: reading mode on its surah, chosen as a reader would, the verse shown.
    void goToVerse() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        const auto& surahs = SurahCatalogue::instance().rows();
        w.goToVerse(surahs[1], 255);
        QVERIFY(fx.settle());
        QCOMPARE(w.mode(), MainWindowMode::Reading);
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentIndex(), 1);
        QCOMPARE(fx.storedValue(u"Sura"_s), u"1"_s);
        QCOMPARE(control<RecordGrid>(w, u"DBGrid2"_s)->currentIndex().row(), 254);
        QVERIFY(control<QPlainTextEdit>(w, u"Text4"_s)
                    ->toPlainText()
                    .startsWith(u"( "_s + verseOf(7 + 255) + u" ) "_s));
        QVERIFY(
            control<QPlainTextEdit>(w, u"TE3"_s)->toPlainText().endsWith(u"]  Al-Baqarah (255)"_s));
        // Said to a screen reader, wherever the focus is.
        QCOMPARE(announced(w), u"Al-Baqarah 255"_s);

        // A bookmark on the verse shown is marked beside its pane, whose text stays as it was.
        const QString verseText = control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText();
        auto* mark = control<QLabel>(w, u"NoteMark1"_s);
        QVERIFY(!mark->isVisible());
        w.findChild<QAction*>(u"ToggleBookmark"_s)->trigger();
        QVERIFY(mark->isVisible());
        QVERIFY(fx.sources.notes->find(2, 255)->bookmark);
        QCOMPARE(fx.sources.notes->all().size(), 1u);
        QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(), verseText);

        // Past the surah's end: its last verse, and a word that says so.
        w.goToVerse(surahs[0], 9);
        QVERIFY(fx.settle());
        QCOMPARE(control<RecordGrid>(w, u"DBGrid2"_s)->currentIndex().row(), 6);
        QVERIFY(
            control<QPlainTextEdit>(w, u"TE3"_s)->toPlainText().endsWith(u"]  Al-Fatiha (7)"_s));
        auto* note = w.findChild<QMessageBox*>();
        QVERIFY(note && note->isVisible());
        QVERIFY(note->text().contains(u"7"_s));
        QVERIFY(!mark->isVisible());

        // A search kept to a surah takes the surah last read, and the count line counts what
        // the grid lists.
        const Surah& maryam = surahs[18];
        w.goToVerse(maryam, 10);
        w.findChild<QAction*>(u"SearchInSurah"_s)->trigger();
        QCOMPARE(w.sources.store->read(settings::kSearchScope), u"surah"_s);
        control<QPushButton>(w, u"Command1"_s)->click();
        control<QLineEdit>(w, u"Text"_s)->setText(u"الرحمن"_s);
        QVERIFY(fx.settle());
        const int listed = control<RecordGrid>(w, u"DBGrid1"_s)->model()->rowCount();
        QCOMPARE(listed, w.sources.Data1->recordCount());
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(),
                 QString::number(listed) + u' ' + w.Text6());
        for (int row = 0; row < listed; ++row)
            QCOMPARE(SurahCatalogue::instance().findByOrdinal(
                         w.sources.Data1->value(row, 0).toLongLong()),
                     &maryam);
        QVERIFY(listed > 0);

        // The verse's menus are told the verse shown: its similar verses, its words revealed
        // one by one (the next verse's from its first), its recording played.
        w.goToVerse(surahs[1], 255);
        QVERIFY(fx.settle());
        QVERIFY(control<QAction>(w, u"SimilarVerses"_s)->isEnabled());
        control<QAction>(w, u"HideVerse"_s)->trigger();
        control<QAction>(w, u"RevealWord"_s)->trigger();
        QCOMPARE(announced(w), verseOf(7 + 255).section(u' ', 0, 0));
        w.goToVerse(surahs[1], 256);
        QVERIFY(fx.settle());
        control<QAction>(w, u"RevealWord"_s)->trigger();
        QCOMPARE(announced(w), verseOf(7 + 256).section(u' ', 0, 0));
        control<QAction>(w, u"HideVerse"_s)->trigger();
        w.findChild<RecitationMenu*>()->setFolder(fx.dir.path());
        QVERIFY(control<QAction>(w, u"PlayVerse"_s)->isEnabled());
    }
};

QTEST_MAIN(TestLiveSearch)
#include "test_live_search.moc"
