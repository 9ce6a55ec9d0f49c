// Searching as the user types, stepping through matches, choosing surahs, and what the panes
// and the count line show for each, driven through the real window.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QRegularExpression>

#include "MainWindowFixture.h"
#include "corpus/SurahCatalogue.h"
#include "data/VerseNoteStore.h"
#include "mainwindow/GoToVerseDialog.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SurahBox.h"
#include "search/LetterFolding.h"

using namespace Qt::StringLiterals;

namespace {

// What `window` said last to a screen reader: the name of its shown notification.
QString announced(const QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(child);
        if (child->isVisible() && said && said->role() == QAccessible::Notification)
            return said->text(QAccessible::Name);
    }
    return {};
}

QString searchQuery(const QString& word) {
    return u" select * from data where Mum1 like '"_s + word + u"*'"_s;
}

QString verseOf(qint64 ordinal) {
    return VerseLists::entry(MainWindowFixture::lists().List1, ordinal);
}

void clickRow(RecordGrid* grid, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace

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

    void leadingBlanksAndEmptyBox() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        control<QLineEdit>(w, u"Text"_s)->setText(u"  بسم"_s);
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(), u"بسم"_s);
        QCOMPARE(w.engine().searchWord(), u"بسم"_s);
        QCOMPARE(w.sources.Data1->recordSource(), searchQuery(u"بسم"_s));
        QVERIFY(!control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText().isEmpty());
        QCOMPARE(fx.storedValue(u"Kalima"_s), u"بسم"_s);

        // A paste of ten thousand blanks and a word: the word alone, searched and stored.
        QGuiApplication::clipboard()->setText(QString(10000, u' ') + u"الرحمن"_s);
        control<QLineEdit>(w, u"Text"_s)->selectAll();
        control<QLineEdit>(w, u"Text"_s)->paste();
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(), u"الرحمن"_s);
        QCOMPARE(w.sources.Data1->recordSource(), searchQuery(u"الرحمن"_s));
        QCOMPARE(fx.storedValue(u"Kalima"_s), u"الرحمن"_s);

        // A paste of lines: its line breaks are the blanks the box shows, searched and stored.
        QGuiApplication::clipboard()->setText(u"\r\nبسم\nالله"_s);
        control<QLineEdit>(w, u"Text"_s)->selectAll();
        control<QLineEdit>(w, u"Text"_s)->paste();
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(), u"بسم الله"_s);
        QCOMPARE(w.sources.Data1->recordSource(), searchQuery(u"بسم الله"_s));
        QVERIFY(w.sources.Data1->recordCount() > 0);
        QCOMPARE(fx.storedValue(u"Kalima"_s), u"بسم الله"_s);
        // A CR LF is one blank, as an LF is.
        QGuiApplication::clipboard()->setText(u"بسم\r\nالله"_s);
        control<QLineEdit>(w, u"Text"_s)->selectAll();
        control<QLineEdit>(w, u"Text"_s)->paste();
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(), u"بسم الله"_s);
        QCOMPARE(w.sources.Data1->recordSource(), searchQuery(u"بسم الله"_s));

        control<QLineEdit>(w, u"Text"_s)->clear();
        QCOMPARE(w.engine().searchWord(), u"No"_s);
        QCOMPARE(w.sources.Data1->recordSource(), searchQuery(u"No"_s));
        for (QPlainTextEdit* pane :
             {control<QPlainTextEdit>(w, u"Text4"_s), control<QPlainTextEdit>(w, u"Te1"_s),
              control<QPlainTextEdit>(w, u"TE2"_s), control<QPlainTextEdit>(w, u"TE3"_s)})
            QCOMPARE(pane->toPlainText(), QString());
    }

    void wordsTheQueryCannotTakeDoNotBreakAnything_data() {
        QTest::addColumn<QString>("word");
        QTest::newRow("apostrophe") << u"ال'"_s;
        QTest::newRow("open bracket") << u"ال["_s;
        QTest::newRow("injection") << u"x' or 'a'='a"_s;
        QTest::newRow("long paste") << QString(100000, u'ب');
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u"ب"_s;
        QTest::newRow("lone low surrogate") << u"ب"_s + QChar(0xDC00);
        QTest::newRow("marks and wildcards") << u"\u200f*?#[!-]\u200e"_s;
        QTest::newRow("direction overrides") << u"\u202eب\u202d\u2067ا\u2069\u202c"_s;
        QTest::newRow("every wildcard and bracket") << u"*?#[]![!]]a-z[a-z][z-a]}{)(\\%_"_s;
        QTest::newRow("doubled apostrophe") << u"ب''"_s;
    }
    void wordsTheQueryCannotTakeDoNotBreakAnything() {
        QFETCH(QString, word);
        // Stored and then typed: at start-up, with the search button, and live.
        MainWindowFixture fx(Stored{{u"Kalima"_s, word}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        control<QPushButton>(w, u"Command2"_s)->click();
        // The same text in the surah box names no surah.
        control<SurahBox>(w, u"Combo1"_s)->setTypedText(word);
        QVERIFY(fx.settle());
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentText(),
                 word.left(control<SurahBox>(w, u"Combo1"_s)->lineEdit()->maxLength()));
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"-1"_s);
        QCOMPARE(fx.storedValue(u"Sura"_s), u"-1"_s);
        control<QPushButton>(w, u"Command1"_s)->click();
        control<QLineEdit>(w, u"Text"_s)->setText(u"ب"_s + word);
        QTest::keyClick(control<QLineEdit>(w, u"Text"_s), Qt::Key_Down);
        QVERIFY(fx.settle());
        // The box holds at most its maximum length of a paste.
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(),
                 (u"ب"_s + word).left(control<QLineEdit>(w, u"Text"_s)->maxLength()));
    }

    void arrowKeysStopAtBothEnds() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"الرحمن"_s);
        QVERIFY(fx.settle());
        RecordSource& results = *w.sources.Data1;
        const int last = results.recordCount() - 1;
        QVERIFY(last >= 2);

        QTest::keyClick(control<QLineEdit>(w, u"Text"_s), Qt::Key_Up);
        QVERIFY(fx.settle());
        QCOMPARE(results.absolutePosition(), 0);
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), u"1"_s);
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(),
                 u"الرحمن"_s);  // the box never sees the arrows

        QTest::keyClick(control<QLineEdit>(w, u"Text"_s), Qt::Key_Down);
        QVERIFY(fx.settle());
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), u"2"_s);
        QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(),
                 u"( "_s + verseOf(results.field(u"No1"_s).toLongLong()) + u" ) "_s +
                     results.field(u"Num3"_s) + u"] \u0640"_s);
        for (int i = 0; i < last + 3; ++i)
            QTest::keyClick(control<QLineEdit>(w, u"Text"_s), Qt::Key_Down);
        QVERIFY(fx.settle());
        QCOMPARE(results.absolutePosition(), last);
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), QString::number(last + 1));
    }

    void gridClicksAndTheCountLine() {
        // The click lands while the count line waits its real time.
        MainWindowFixture::intervals = {};
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"الرحمن"_s);
        const int matches = w.sources.Data1->recordCount();
        // A row clicked while the count line is pending stays in the panes.
        clickRow(control<RecordGrid>(w, u"DBGrid1"_s), 2);
        QVERIFY(QTest::qWaitFor([&] { return !control<QTimer>(w, u"Timer1"_s)->isActive(); }));
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), u"3"_s);
        const QString third = control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText();
        QVERIFY(third.contains(w.sources.Data1->field(u"Num3"_s)));
        QVERIFY(fx.settle());
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(),
                 QString::number(matches) + u' ' + w.Text6());
        // The count leaves the clicked match current, in the grid and in the panes alike.
        QCOMPARE(w.sources.Data1->absolutePosition(), 2);
        QCOMPARE(control<RecordGrid>(w, u"DBGrid1"_s)->currentIndex().row(), 2);
        QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(), third);

        // The arrow keys in the grid move the verse shown with the highlight.
        QTest::keyClick(control<RecordGrid>(w, u"DBGrid1"_s), Qt::Key_Down);
        QVERIFY(fx.settle());
        QCOMPARE(w.sources.Data1->absolutePosition(), 3);
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), u"4"_s);
        QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(),
                 u"( "_s + verseOf(w.engine().matchOrdinalText().toLongLong()) + u" ) "_s +
                     w.engine().matchReference() + u"] \u0640"_s);
    }

    void searchButtonRequeries() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        control<QLineEdit>(w, u"Text"_s)->setText(u"الحمد"_s);
        w.sources.Data1->setRecordSource(searchQuery(u"بسم"_s));
        control<QPushButton>(w, u"Command2"_s)->click();
        control<QPushButton>(w, u"Command1"_s)->click();
        QCOMPARE(w.sources.Data1->recordSource(), searchQuery(u"الحمد"_s));
        QCOMPARE(w.mode(), MainWindowMode::Search);

        // Back from reading, the same search shows the match the reader reached, in the panes,
        // the match number and the grid; a search changed while reading starts at its first.
        RecordSource& results = *w.sources.Data1;
        control<QLineEdit>(w, u"Text"_s)->setText(u"الرحمن"_s);
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(control<QLineEdit>(w, u"Text"_s), Qt::Key_Down);
        QVERIFY(fx.settle());
        const QString fifth = control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText();
        for (const bool changed : {false, true}) {
            control<QPushButton>(w, u"Command2"_s)->click();
            QVERIFY(fx.settle());
            if (changed)
                w.findChild<QAction*>(u"TolerantSearch"_s)->trigger();
            control<QPushButton>(w, u"Command1"_s)->click();
            QVERIFY(fx.settle());
            const int match = changed ? 0 : 4;
            QCOMPARE(results.absolutePosition(), match);
            QCOMPARE(control<RecordGrid>(w, u"DBGrid1"_s)->currentIndex().row(), match);
            QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), QString::number(match + 1));
            QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(),
                     u"( "_s + verseOf(w.engine().matchOrdinalText().toLongLong()) + u" ) "_s +
                         w.engine().matchReference() + u"] \u0640"_s);
            QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText() == fifth, !changed);
        }
    }

    // The English pane names the surah of the verse shown, whatever was shown before it.
    void everyPathNamesTheVersesOwnSurah() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"يتساءلون"_s);
        QTest::keyClick(control<QLineEdit>(w, u"Text"_s), Qt::Key_Down);
        QVERIFY(fx.settle());
        QVERIFY(
            control<QPlainTextEdit>(w, u"TE3"_s)->toPlainText().endsWith(u"]  Al-Qasas (66)"_s));
        control<QLineEdit>(w, u"Text"_s)->clear();
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"واعدنا"_s);
        QCOMPARE(control<QPlainTextEdit>(w, u"TE3"_s)->toPlainText(),
                 u"["_s + VerseLists::entry(MainWindowFixture::lists().List2, 58) +
                     u"]  Al-Baqarah (51)"_s);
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

    // The copies and a pane's own copy carry the no-break spaces of the Kurdish explanation.
    void copiesCarryEveryCharacter() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        control<QPushButton>(w, u"Command2"_s)->click();
        control<SurahBox>(w, u"Combo1"_s)
            ->setCurrentIndex(5);  // Al-Anam, whose 50th verse is ordinal 839
        QVERIFY(fx.settle());
        control<RecordGrid>(w, u"DBGrid2"_s)
            ->setCurrentIndex(control<RecordGrid>(w, u"DBGrid2"_s)->model()->index(49, 0));
        QVERIFY(fx.settle());
        const QString kurdish = VerseLists::entry(MainWindowFixture::lists().List4, 839);
        QVERIFY(kurdish.contains(QChar::Nbsp));
        QClipboard* clipboard = QGuiApplication::clipboard();
        control<QPushButton>(w, u"Command10"_s)->click();
        QCOMPARE(clipboard->text(), u" ("_s + kurdish + u") "_s);
        control<QPushButton>(w, u"Command6"_s)->click();
        QVERIFY(clipboard->text().endsWith(u" ("_s + kurdish + u") "_s));
        control<QPlainTextEdit>(w, u"TE2"_s)->selectAll();
        control<QPlainTextEdit>(w, u"TE2"_s)->copy();
        QCOMPARE(clipboard->text(), kurdish);
    }

    // With tolerant matching on, letter forms and vowels no longer keep a word from its verses.
    void tolerantMatching() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        auto* tolerant = w.findChild<QAction*>(u"TolerantSearch"_s);
        QVERIFY(tolerant && !tolerant->isChecked());
        RecordSource& results = *w.sources.Data1;
        const auto matches = [&](const QString& word) {
            control<QLineEdit>(w, u"Text"_s)->setText(word);
            return results.recordCount();
        };
        const int ibrahim = matches(u"إبراهيم"_s);
        const int musa = matches(u"موسى"_s);
        const int yusuf = matches(u"يوسف"_s);
        const int noDoubt = matches(u"لا ريب فيه"_s);
        QVERIFY(ibrahim > 60);
        QVERIFY(yusuf > 10 && noDoubt > 10);
        QCOMPARE(matches(u"ابراهيم"_s), 0);

        tolerant->trigger();
        QCOMPARE(w.sources.store->read(settings::kTolerantSearch.key), u"1"_s);
        QCOMPARE(results.recordCount(), ibrahim);  // the word in the box, searched anew
        QCOMPARE(results.recordSource(), searchQuery(u"ابراهيم"_s));
        QCOMPARE(matches(u"موسي"_s), musa);
        QCOMPARE(matches(u"إِبْرَاهِيمَ"_s), ibrahim);
        QVERIFY(
            control<QPlainTextEdit>(w, u"TE3"_s)->toPlainText().endsWith(u"Al-Baqarah (124)"_s));
        // Pasted: Persian letters, and a phrase across a pause mark.
        QCOMPARE(matches(u"\u06CC\u0648\u0633\u0641"_s), yusuf);
        QCOMPARE(matches(u"لَا رَيْبَ ۛ فِيهِ"_s), noDoubt);

        tolerant->trigger();
        QCOMPARE(w.sources.store->read(settings::kTolerantSearch.key), u"0"_s);
        QCOMPARE(results.recordCount(), 0);

        // Typed at once while the searches are being prepared, as right after start-up: the
        // match shows when what it looks through is read, in the grid and in the panes.
        MainWindowFixture early(Stored{{u"Kalima"_s, QString()}});
        Quran1& e = *early.window;
        QVERIFY(early.settle());
        early.sources.Data1->prepareSearches();
        e.findChild<QAction*>(u"TolerantSearch"_s)->trigger();
        control<QLineEdit>(e, u"Text"_s)->setText(u"ابراهيم"_s);
        QTRY_COMPARE_WITH_TIMEOUT(early.sources.Data1->recordCount(), ibrahim, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(
            control<QPlainTextEdit>(e, u"TE3"_s)->toPlainText().endsWith(u"Al-Baqarah (124)"_s),
            MainWindowFixture::kPatience);
    }

    // Finding all the words in any order: the grid lists one row a verse, best first, Down
    // steps to the next, the verse pane marks every word found; the choice is stored and comes
    // back at the next start.
    void wordsInAnyOrder() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        auto* anyOrder = w.findChild<QAction*>(u"WordsInAnyOrder"_s);
        QVERIFY(anyOrder && anyOrder->isCheckable() && !anyOrder->isChecked());
        auto* box = control<QLineEdit>(w, u"Text"_s);
        MainWindowFixture::type(box, u"قل الله أحد"_s);
        RecordSource& results = *w.sources.Data1;
        QCOMPARE(results.recordCount(), 0);
        anyOrder->trigger();
        QCOMPARE(w.sources.store->read(settings::kWordsInAnyOrder.key), u"1"_s);
        QCOMPARE(results.recordCount(), 5);
        QCOMPARE(control<RecordGrid>(w, u"DBGrid1"_s)->model()->rowCount(), 5);
        const SurahCatalogue& catalogue = SurahCatalogue::instance();
        const qint64 ikhlas = catalogue.verseOrdinal(catalogue.rows()[111], 1);
        QCOMPARE(w.engine().matchOrdinalText(), QString::number(ikhlas));
        QStringList marked;
        for (const QTextEdit::ExtraSelection& mark :
             control<QPlainTextEdit>(w, u"Text4"_s)->extraSelections())
            marked.append(mark.cursor.selectedText());
        const QStringList words = verseOf(ikhlas).split(u' ');
        QCOMPARE(marked, (QStringList{words[0], words[2], words[3]}));
        QTest::keyClick(box, Qt::Key_Down);
        QVERIFY(fx.settle());
        QCOMPARE(w.engine().matchOrdinalText(),
                 QString::number(catalogue.verseOrdinal(catalogue.rows()[71], 22)));
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), u"5 "_s + w.Text6());

        fx.window.reset();
        fx.window = std::make_unique<Quran1>(fx.sources, fx.intervals);
        fx.window->show();
        QVERIFY(fx.settle());
        QVERIFY(fx.window->findChild<QAction*>(u"WordsInAnyOrder"_s)->isChecked());
        QCOMPARE(control<QLineEdit>(*fx.window, u"Text"_s)->text(), u"قل الله أحد"_s);
        QCOMPARE(results.recordCount(), 5);
        // The next start comes back to the match reached.
        QCOMPARE(fx.window->engine().matchOrdinalText(),
                 QString::number(catalogue.verseOrdinal(catalogue.rows()[71], 22)));
        fx.window->findChild<QAction*>(u"WordsInAnyOrder"_s)->trigger();
        QCOMPARE(fx.sources.store->read(settings::kWordsInAnyOrder.key), u"0"_s);
        QCOMPARE(results.recordCount(), 0);
    }

    // The verse pane marks the words the current match begins with, in the full script.
    void theMatchIsMarkedInTheVersePane() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        const auto marked = [&] {
            QStringList texts;
            for (const QTextEdit::ExtraSelection& mark :
                 control<QPlainTextEdit>(w, u"Text4"_s)->extraSelections())
                texts.append(mark.cursor.selectedText());
            return texts;
        };
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"الرحمن الرح"_s);
        QCOMPARE(w.engine().matchOrdinalText(), u"1"_s);
        QCOMPARE(marked(), verseOf(1).split(u' ').mid(2, 2));
        // A pair of words the clean script writes as one.
        control<QLineEdit>(w, u"Text"_s)->setText(u"بعدما سمعه"_s);
        QCOMPARE(w.engine().matchOrdinalText(), u"188"_s);
        QCOMPARE(marked(), verseOf(188).split(u' ').mid(2, 3));
        // A pasted pause mark is no word of its own.
        w.findChild<QAction*>(u"TolerantSearch"_s)->trigger();
        control<QLineEdit>(w, u"Text"_s)->setText(u"لَا رَيْبَ ۛ فِيهِ"_s);
        QCOMPARE(w.engine().matchOrdinalText(), u"9"_s);
        const QStringList noDoubt = verseOf(9).split(u' ');
        QCOMPARE(marked(), (QStringList{noDoubt[2], noDoubt[3], noDoubt[5]}));
        w.findChild<QAction*>(u"TolerantSearch"_s)->trigger();
        control<QLineEdit>(w, u"Text"_s)->setText(u"بعدما سمعه"_s);
        QTest::keyClick(control<QLineEdit>(w, u"Text"_s),
                        Qt::Key_Down);  // no second match: the last stays
        QVERIFY(fx.settle());
        QCOMPARE(marked().size(), 3);
        control<QPushButton>(w, u"Command2"_s)->click();
        QVERIFY(fx.settle());
        QVERIFY(marked().isEmpty());
    }

    // The box searches an explanation: each verse with a word beginning so, once, in order, as
    // many as a count straight from the source file finds. The verses: every word beginning so.
    void searchingTheExplanations_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("tolerant");
        QTest::addColumn<bool>("attached");  // also words with letters attached before them
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("word");  // as a pattern over the source's text
        QTest::newRow("English") << u"SearchEnglish"_s << false << false << u"en.hilali.txt"_s
                                 << u"Mercy"_s << u"[Mm][Ee][Rr][Cc][Yy]"_s;
        QTest::newRow("English run of words")
            << u"SearchEnglish"_s << false << false << u"en.hilali.txt"_s
            << u"those who believe and"_s << u"[Tt]hose [Ww]ho [Bb]elieve [Aa]nd"_s;
        QTest::newRow("English name typed with its apostrophe")
            << u"SearchEnglish"_s << false << false << u"en.hilali.txt"_s << u"fir'aun"_s
            << u"[Ff]ir['’]?aun"_s;
        QTest::newRow("English name typed without its apostrophe")
            << u"SearchEnglish"_s << false << false << u"en.hilali.txt"_s << u"firaun"_s
            << u"[Ff]ir['’]?aun"_s;
        QTest::newRow("English words joined by a hyphen")
            << u"SearchEnglish"_s << false << false << u"en.hilali.txt"_s << u"Most Merciful"_s
            << u"[Mm]ost[- ][Mm]erciful"_s;
        QTest::newRow("Arabic") << u"SearchArabic"_s << false << false << u"ar.muyassar.txt"_s
                                << u"رحمة"_s << u"رحمة"_s;
        // The explanation writes some words with vowel marks (شيئًا), which readers never type.
        QTest::newRow("Arabic written with vowel marks")
            << u"SearchArabic"_s << false << false << u"ar.muyassar.txt"_s << u"شيئا"_s
            << u"شيئا"_s;
        QTest::newRow("Kurdish keyboard")
            << u"SearchKurdish"_s << false << false << u"ku.asan.txt"_s
            << u"\u06CC\u0648\u0633\u0641"_s << u"[يی]وسف"_s;
        // The stored text writes ae as heh (before a joiner inside a word).
        QTest::newRow("Sorani ae") << u"SearchKurdish"_s << false << false << u"ku.asan.txt"_s
                                   << u"پەروەردگار"_s << u"پ[هە]رو[هە]ردگار"_s;
        QTest::newRow("Sorani ae at the end") << u"SearchKurdish"_s << false << false
                                              << u"ku.asan.txt"_s << u"گەورە"_s << u"گ[هە]ور[هە]"_s;
        QTest::newRow("Kurdish word across a joiner")
            << u"SearchKurdish"_s << false << false << u"ku.asan.txt"_s << u"خوا"_s << u"خوا"_s;
        QTest::newRow("Sorani letters from an Arabic keyboard")
            << u"SearchKurdish"_s << true << false << u"ku.asan.txt"_s << u"روژ"_s
            << u"[رڕ][وۆ]ژ"_s;
        // Attached: the conjunctions, the prepositions, their pairs and the question's alef.
        QTest::newRow("verses, attached letters")
            << u"SearchVerses"_s << false << true << u"quran-simple-clean.txt"_s << u"قال"_s
            << u"(?:[وف]?[بكل]?|أ)قال"_s;
        QTest::newRow("verses, attached letters before the article")
            << u"SearchVerses"_s << false << true << u"quran-simple-clean.txt"_s << u"الصلاة"_s
            << u"(?:[وف]?[بك]?ال|[وف]?لل)صلاة"_s;
        // Tolerant reading takes the question's alef for any alef.
        QTest::newRow("verses, attached letters, tolerant")
            << u"SearchVerses"_s << true << true << u"quran-simple-clean.txt"_s << u"جاهدوا"_s
            << u"[وف]?[بكل]?جاهدوا"_s;
        QTest::newRow("Arabic, attached letters")
            << u"SearchArabic"_s << false << true << u"ar.muyassar.txt"_s << u"رحمة"_s
            << u"(?:[وف]?[بكل]?|أ)رحمة"_s;
    }
    void searchingTheExplanations() {
        QFETCH(QString, choice);
        QFETCH(bool, tolerant);
        QFETCH(bool, attached);
        QFETCH(QString, source);
        QFETCH(QString, typed);
        QFETCH(QString, word);
        QFile file(QStringLiteral(ZEPHYRANE_SOURCES_DIR "/") + source);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const bool verses = choice == u"SearchVerses"_s;
        const QRegularExpression line(
            (verses ? QString() : u"^\\d+\\|\\d+\\|.*"_s) + u"(?<![\\p{L}\\p{N}\\p{Mn}])"_s + word,
            QRegularExpression::MultilineOption);
        // Zero-width (non-)joiners neither part nor join words, nor do the Arabic explanation's
        // vowel marks.
        const QRegularExpression unread(choice == u"SearchArabic"_s
                                            ? u"[\\x{200C}\\x{200D}\\p{Mn}\\x{0640}]"_s
                                            : u"[\\x{200C}\\x{200D}]"_s);
        const qsizetype expected = QString::fromUtf8(file.readAll()).remove(unread).count(line);
        QVERIFY(expected > 10);

        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        if (tolerant)
            w.findChild<QAction*>(u"TolerantSearch"_s)->trigger();
        if (attached)
            w.findChild<QAction*>(u"AttachedLetters"_s)->trigger();
        QCOMPARE(w.sources.store->read(settings::kAttachedLetters.key) == u"1"_s, attached);
        w.findChild<QAction*>(choice)->trigger();
        QCOMPARE(w.sources.store->read(settings::kSearchIn.key).isEmpty(), verses);
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), typed);
        RecordSource& results = *w.sources.Data1;
        QCOMPARE(results.recordCount(), int(expected));
        QStringList ordinals;
        for (int row = 0; row < results.recordCount(); ++row)
            ordinals.append(results.value(row, 0));
        for (int row = 1; row < ordinals.size(); ++row)
            QVERIFY(ordinals[row].toInt() + (verses ? 1 : 0) > ordinals[row - 1].toInt());
        // The grid shows each explanation at its first matched word, whole; a verse as stored.
        const QAbstractItemModel& grid = *control<RecordGrid>(w, u"DBGrid1"_s)->model();
        const QRegularExpression wholeWord(u"(?<![\\p{L}\\p{N}\\p{Mn}])"_s + word +
                                           u"[\\p{L}\\p{N}\\p{Mn}'’]*"_s);
        const auto fieldOf = [&](int row, const QString& field) {
            return results.value(row, int(results.fieldNames().indexOf(field)));
        };
        for (int row = 0; row < results.recordCount(); ++row) {
            const QString shown = grid.index(row, 0).data().toString().remove(unread);
            if (verses) {
                QVERIFY(fieldOf(row, u"Num1"_s).startsWith(shown));
                continue;
            }
            const QString matched =
                wholeWord.match(fieldOf(row, u"Mum1"_s).remove(unread)).captured();
            QVERIFY2(!matched.isEmpty() && shown.contains(matched), qPrintable(shown));
        }
        const qint64 first = ordinals.front().toLongLong();
        QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(),
                 u"( "_s + verseOf(first) + u" ) "_s + results.field(u"Num3"_s) + u"] \u0640"_s);
        const QList<QTextEdit::ExtraSelection> marks =
            control<QPlainTextEdit>(w, u"Text4"_s)->extraSelections();
        // A verse's mark covers the matched word whole, attached letters included.
        QCOMPARE(marks.isEmpty(), !verses);
        if (verses)
            QCOMPARE(foldLetterForms(marks.front().cursor.selectedText()),
                     foldLetterForms(results.field(u"Mum1"_s).section(u' ', 0, 0)));
        // An explanation's pane marks its matched words whole and shows the first.
        const QHash<QString, QString> paneOf = {{u"SearchVerses"_s, u"Text4"_s},
                                                {u"SearchArabic"_s, u"Te1"_s},
                                                {u"SearchKurdish"_s, u"TE2"_s},
                                                {u"SearchEnglish"_s, u"TE3"_s}};
        auto* pane = control<QPlainTextEdit>(w, paneOf[choice]);
        const QList<QTextEdit::ExtraSelection> paneMarks = pane->extraSelections();
        QVERIFY(!paneMarks.isEmpty());
        for (const QTextEdit::ExtraSelection& mark : paneMarks) {
            const QString marked = mark.cursor.selectedText().remove(
                QRegularExpression(u"[\\p{Mn}\\x{200C}\\x{200D}]"_s));
            QVERIFY2(verses || QRegularExpression(u"^"_s + word + u"[\\p{L}\\p{N}'’]*$"_s)
                                   .match(marked)
                                   .hasMatch(),
                     qPrintable(marked));
        }
        QTextCursor firstMark(pane->document());
        firstMark.setPosition(paneMarks.front().cursor.selectionStart());
        QVERIFY(pane->viewport()->rect().contains(pane->cursorRect(firstMark).center()));
        control<QLineEdit>(w, u"Text"_s)->clear();
        QCOMPARE(results.recordCount(), 0);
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
    }

    void choosingSurahs() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        control<QPushButton>(w, u"Command2"_s)->click();
        QVERIFY(fx.settle());
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentIndex(), 0);
        QCOMPARE(w.sources.Data3->recordSource(),
                 u" select * from data where Num3 like 'الفاتحة     Al-Fatiha*'"_s);
        QCOMPARE(w.engine().chosenTransliteration(), u"Al-Fatiha"_s);
        QCOMPARE(control<QLineEdit>(w, u"Adad1"_s)->text(), u"7"_s);
        QCOMPARE(w.sources.Data3->recordCount(), 7);
        QVERIFY(control<QPlainTextEdit>(w, u"TE3"_s)->toPlainText().endsWith(u"Al-Fatiha (1)"_s));
        QCOMPARE(w.sources.store->read(settings::kLastSurah.key), u"0"_s);

        control<SurahBox>(w, u"Combo1"_s)->setCurrentIndex(113);
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"113"_s);
        QCOMPARE(w.engine().chosenTransliteration(), u"An-Nas"_s);
        QCOMPARE(control<QLineEdit>(w, u"Adad1"_s)->text(), u"6"_s);
        QVERIFY(control<QTimer>(w, u"Timer6"_s)->isActive());
        QCOMPARE(w.sources.store->read(settings::kLastSurah.key), u"113"_s);
        QCOMPARE(fx.storedValue(u"Sura"_s), u"113"_s);

        // Typed text narrows by prefix but names no surah.
        control<SurahBox>(w, u"Combo1"_s)->lineEdit()->clear();
        MainWindowFixture::type(control<SurahBox>(w, u"Combo1"_s)->lineEdit(), u"ال"_s);
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentIndex(), -1);
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"-1"_s);
        QCOMPARE(w.sources.store->read(settings::kLastSurah.key), u"-1"_s);
        QCOMPARE(w.engine().chosenTransliteration(), u"An-Nas"_s);
        QCOMPARE(control<QLineEdit>(w, u"Adad1"_s)->text(), u"6"_s);
        const int alefLam = w.sources.Data3->recordCount();
        QVERIFY(alefLam > 4000 && alefLam < 6236);

        // An apostrophe makes the query fail: the last verses stay, the refresh still runs.
        MainWindowFixture::type(control<SurahBox>(w, u"Combo1"_s)->lineEdit(), u"'"_s);
        QCOMPARE(w.sources.Data3->recordCount(), alefLam);
        QVERIFY(control<QTimer>(w, u"Timer6"_s)->isActive());

        control<SurahBox>(w, u"Combo1"_s)->setTypedText(QString());
        QCOMPARE(w.sources.Data3->recordCount(), 6236);
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"-1"_s);

        // Typed text equal to an entry counts like choosing it, but selects nothing.
        control<SurahBox>(w, u"Combo1"_s)->setTypedText(u"البقرة     Al-Baqarah"_s);
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentIndex(), -1);
        QCOMPARE(w.engine().chosenTransliteration(), u"Al-Baqarah"_s);
        QCOMPARE(control<QLineEdit>(w, u"Adad1"_s)->text(), u"286"_s);

        // Return, or leaving the box, keeps it so.
        control<SurahBox>(w, u"Combo1"_s)->setFocus();
        QTest::keyClick(control<SurahBox>(w, u"Combo1"_s)->lineEdit(), Qt::Key_Return);
        control<QLineEdit>(w, u"Text"_s)->setFocus();
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentIndex(), -1);
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"-1"_s);
    }

    // A paste's line breaks are the blanks the boxes show for them, a CR LF one blank as an LF:
    // in the surah box, which lists the verses for the text with the blank, and in the Go to
    // Verse fields.
    // A verse row clicked in the grid is the verse in the panes.
    void readingBaqarahByClick() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}, {u"Sura"_s, u"1"_s}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        control<QPushButton>(w, u"Command2"_s)->click();
        QVERIFY(fx.settle());
        QCOMPARE(w.engine().chosenTransliteration(), u"Al-Baqarah"_s);
        clickRow(control<RecordGrid>(w, u"DBGrid2"_s), 2);
        QVERIFY(fx.settle());
        QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(),
                 u"( "_s + verseOf(10) + u" ) البقرة 3] \u0640"_s);
        QCOMPARE(control<QPlainTextEdit>(w, u"TE3"_s)->toPlainText(),
                 u"["_s + VerseLists::entry(MainWindowFixture::lists().List2, 10) +
                     u"]  Al-Baqarah (3)"_s);
    }
};

QTEST_MAIN(TestLiveSearch)
#include "test_live_search.moc"
