// The search bar built alone, as the main window builds it, over the engine and a private copy
// of the runtime databases: what its box takes and what its hint offers; and joined to the
// panes and the surah reading: what each search shows, steps through and stores.
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

#include "MainWindowFixture.h"
#include "SearchAndReadingStand.h"
#include "WindowProbes.h"
#include "corpus/SurahCatalogue.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SearchBar.h"
#include "mainwindow/SurahBox.h"
#include "presentation/Skin.h"
#include "search/LetterFolding.h"

using namespace Qt::StringLiterals;

namespace {

// The leftmost and rightmost columns of dark ink in the middle band of what `widget` shows,
// inside its frame.
std::pair<int, int> inkColumns(QWidget* widget, const QRect& area) {
    const QImage shot = widget->grab(area).toImage();
    int left = shot.width();
    int right = -1;
    for (int y = shot.height() / 4; y < shot.height() * 3 / 4; ++y) {
        for (int x = 3; x < shot.width() - 3; ++x) {
            if (qGray(shot.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

// A search bar in a window of its own, with no stored search word; the panes it shows go
// nowhere.
struct SearchBarAlone : ComponentStand {
    SearchBar bar{window,
                  *frame,
                  {engine, *fx.sources.Data1, *fx.sources.Data2, *fx.sources.store,
                   !fx.sources.places.isEmpty(), MainWindowFixture::kQuick.countLine},
                  {[](const PanesShown&) {}, [] {}, [] {}}};

    SearchBarAlone() {
        bar.addResults(*frame);
        bar.addMenu();
        bar.bindToSettingsRow();
        bar.writeCaptions(UiLanguage::English);
        Skin(SkinKind::Green).SkinWindow(&window);
        window.show();
    }

    // Runs the event loop until the match and the count line armed so far are shown.
    bool settle() {
        return QTest::qWaitFor([&] {
            return !control<QTimer>(window, u"Timer1"_s)->isActive() &&
                   !control<QTimer>(window, u"Timer11"_s)->isActive();
        });
    }
};

}  // namespace

class TestSearchBar : public QObject {
    Q_OBJECT

  private slots:
    void init() { MainWindowFixture::intervals = MainWindowFixture::kQuick; }

    void typedKehehYehHehBecomeArabicButPastedStay() {
        SearchBarAlone alone;
        QMainWindow& w = alone.window;
        // Keheh, yeh and heh as Persian and Kurdish keyboards type them.
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"\u06A9\u06CC\u06BE"_s);
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(), u"\u0643\u064A\u0647"_s);
        control<QLineEdit>(w, u"Text"_s)->clear();
        QGuiApplication::clipboard()->setText(u"\u06A9\u06CC\u06BE"_s);
        control<QLineEdit>(w, u"Text"_s)->paste();
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(), u"\u06A9\u06CC\u06BE"_s);
    }

    // A word found only by another reading: the hint beside the count line says how many and
    // F8 (F9 for the words in any order) turns that reading on, the other key nothing; the count
    // line and the record set stay as they are meanwhile.
    void hintOfAnotherReading_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("offered");  // the item F8 turns on; none: no hint
        QTest::newRow("letter forms") << u"SearchVerses"_s << u"ابراهيم"_s << u"TolerantSearch"_s;
        QTest::newRow("attached letters")
            << u"SearchVerses"_s << u"الصبر"_s << u"AttachedLetters"_s;
        QTest::newRow("Arabic explanation, attached letters")
            << u"SearchArabic"_s << u"سيجازيكم"_s << u"AttachedLetters"_s;
        QTest::newRow("words in any order")
            << u"SearchVerses"_s << u"قل الله أحد"_s << u"WordsInAnyOrder"_s;
        QTest::newRow("English explanation, words in any order")
            << u"SearchEnglish"_s << u"merciful beneficent"_s << u"WordsInAnyOrder"_s;
        QTest::newRow("no reading finds it") << u"SearchVerses"_s << u"ضضض"_s << QString();
    }
    void hintOfAnotherReading() {
        QFETCH(QString, choice);
        QFETCH(QString, typed);
        QFETCH(QString, offered);
        SearchBarAlone alone;
        QMainWindow& w = alone.window;
        QVERIFY(alone.settle());
        w.findChild<QAction*>(choice)->trigger();
        auto* box = control<QLineEdit>(w, u"Text"_s);
        auto* hint = control<QLabel>(w, u"SearchHint"_s);
        QVERIFY(hint && hint->isHidden());
        MainWindowFixture::type(box, typed);
        RecordSource& results = *alone.fx.sources.Data1;
        QCOMPARE(results.recordCount(), 0);
        const QString query = results.recordSource();
        QVERIFY(alone.settle());
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), u"0 "_s + alone.bar.countWord());
        QCOMPARE(results.recordCount(), 0);
        QCOMPARE(results.recordSource(), query);
        QCOMPARE(hint->isHidden(), offered.isEmpty());
        const bool anyOrder = offered == u"WordsInAnyOrder"_s;
        if (anyOrder)
            QVERIFY(hint->text().endsWith(u" verses hold all these words (F9)"_s));
        // Clear of the count line it shares its room with.
        auto* count = control<QLabel>(w, u"Text3"_s);
        QVERIFY(QFontMetrics(hint->font()).horizontalAdvance(hint->text()) +
                    QFontMetrics(count->font()).horizontalAdvance(count->text()) <
                hint->contentsRect().width());
        if (!offered.isEmpty()) {
            QTest::keyClick(box, anyOrder ? Qt::Key_F8 : Qt::Key_F9);
            QVERIFY(!w.findChild<QAction*>(offered)->isChecked());
            QVERIFY(!hint->isHidden());
        }
        QTest::keyClick(box, anyOrder ? Qt::Key_F9 : Qt::Key_F8);
        if (offered.isEmpty()) {
            for (const QString& item :
                 {u"TolerantSearch"_s, u"AttachedLetters"_s, u"WordsInAnyOrder"_s})
                QVERIFY(!w.findChild<QAction*>(item)->isChecked());
            return;
        }
        const int found = hint->text().section(u' ', 0, 0).toInt();
        QVERIFY(found > 0);
        QVERIFY(w.findChild<QAction*>(offered)->isChecked());
        QCOMPARE(results.recordCount(), found);
        QVERIFY(hint->isHidden());
        QVERIFY(alone.settle());
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(),
                 QString::number(found) + u' ' + alone.bar.countWord());
        QVERIFY(hint->isHidden());
    }

    void leadingBlanksAndEmptyBox() {
        SearchAndReadingStand stand;
        QMainWindow& w = stand.window;
        control<QLineEdit>(w, u"Text"_s)->setText(u"  بسم"_s);
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(), u"بسم"_s);
        QCOMPARE(stand.engine.searchWord(), u"بسم"_s);
        QCOMPARE(stand.fx.sources.Data1->recordSource(), searchQuery(u"بسم"_s));
        QVERIFY(!control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText().isEmpty());
        QCOMPARE(stand.fx.storedValue(u"Kalima"_s), u"بسم"_s);

        // A paste of ten thousand blanks and a word: the word alone, searched and stored.
        QGuiApplication::clipboard()->setText(QString(10000, u' ') + u"الرحمن"_s);
        control<QLineEdit>(w, u"Text"_s)->selectAll();
        control<QLineEdit>(w, u"Text"_s)->paste();
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(), u"الرحمن"_s);
        QCOMPARE(stand.fx.sources.Data1->recordSource(), searchQuery(u"الرحمن"_s));
        QCOMPARE(stand.fx.storedValue(u"Kalima"_s), u"الرحمن"_s);

        // A paste of lines: its line breaks are the blanks the box shows, searched and stored.
        QGuiApplication::clipboard()->setText(u"\r\nبسم\nالله"_s);
        control<QLineEdit>(w, u"Text"_s)->selectAll();
        control<QLineEdit>(w, u"Text"_s)->paste();
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(), u"بسم الله"_s);
        QCOMPARE(stand.fx.sources.Data1->recordSource(), searchQuery(u"بسم الله"_s));
        QVERIFY(stand.fx.sources.Data1->recordCount() > 0);
        QCOMPARE(stand.fx.storedValue(u"Kalima"_s), u"بسم الله"_s);
        // A CR LF is one blank, as an LF is.
        QGuiApplication::clipboard()->setText(u"بسم\r\nالله"_s);
        control<QLineEdit>(w, u"Text"_s)->selectAll();
        control<QLineEdit>(w, u"Text"_s)->paste();
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(), u"بسم الله"_s);
        QCOMPARE(stand.fx.sources.Data1->recordSource(), searchQuery(u"بسم الله"_s));

        control<QLineEdit>(w, u"Text"_s)->clear();
        QCOMPARE(stand.engine.searchWord(), u"No"_s);
        QCOMPARE(stand.fx.sources.Data1->recordSource(), searchQuery(u"No"_s));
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
        SearchAndReadingStand stand(Stored{{u"Kalima"_s, word}});
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        control<QPushButton>(w, u"Command2"_s)->click();
        // The same text in the surah box names no surah.
        control<SurahBox>(w, u"Combo1"_s)->setTypedText(word);
        QVERIFY(stand.settle());
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentText(),
                 word.left(control<SurahBox>(w, u"Combo1"_s)->lineEdit()->maxLength()));
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"-1"_s);
        QCOMPARE(stand.fx.storedValue(u"Sura"_s), u"-1"_s);
        control<QPushButton>(w, u"Command1"_s)->click();
        control<QLineEdit>(w, u"Text"_s)->setText(u"ب"_s + word);
        QTest::keyClick(control<QLineEdit>(w, u"Text"_s), Qt::Key_Down);
        QVERIFY(stand.settle());
        // The box holds at most its maximum length of a paste.
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(),
                 (u"ب"_s + word).left(control<QLineEdit>(w, u"Text"_s)->maxLength()));
    }

    void arrowKeysStopAtBothEnds() {
        SearchAndReadingStand stand;
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"الرحمن"_s);
        QVERIFY(stand.settle());
        RecordSource& results = *stand.fx.sources.Data1;
        const int last = results.recordCount() - 1;
        QVERIFY(last >= 2);

        QTest::keyClick(control<QLineEdit>(w, u"Text"_s), Qt::Key_Up);
        QVERIFY(stand.settle());
        QCOMPARE(results.absolutePosition(), 0);
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), u"1"_s);
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(),
                 u"الرحمن"_s);  // the box never sees the arrows

        QTest::keyClick(control<QLineEdit>(w, u"Text"_s), Qt::Key_Down);
        QVERIFY(stand.settle());
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), u"2"_s);
        QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(),
                 u"( "_s + verseOf(results.field(u"No1"_s).toLongLong()) + u" ) "_s +
                     results.field(u"Num3"_s) + u"] \u0640"_s);
        for (int i = 0; i < last + 3; ++i)
            QTest::keyClick(control<QLineEdit>(w, u"Text"_s), Qt::Key_Down);
        QVERIFY(stand.settle());
        QCOMPARE(results.absolutePosition(), last);
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), QString::number(last + 1));
    }

    void gridClicksAndTheCountLine() {
        // The click lands while the count line waits its real time.
        MainWindowFixture::intervals = {};
        SearchAndReadingStand stand;
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"الرحمن"_s);
        const int matches = stand.fx.sources.Data1->recordCount();
        // A row clicked while the count line is pending stays in the panes.
        clickRow(control<RecordGrid>(w, u"DBGrid1"_s), 2);
        QVERIFY(QTest::qWaitFor([&] { return !control<QTimer>(w, u"Timer1"_s)->isActive(); }));
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), u"3"_s);
        const QString third = control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText();
        QVERIFY(third.contains(stand.fx.sources.Data1->field(u"Num3"_s)));
        QVERIFY(stand.settle());
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(),
                 QString::number(matches) + u' ' + stand.bar.countWord());
        // The count leaves the clicked match current, in the grid and in the panes alike.
        QCOMPARE(stand.fx.sources.Data1->absolutePosition(), 2);
        QCOMPARE(control<RecordGrid>(w, u"DBGrid1"_s)->currentIndex().row(), 2);
        QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(), third);

        // The arrow keys in the grid move the verse shown with the highlight.
        QTest::keyClick(control<RecordGrid>(w, u"DBGrid1"_s), Qt::Key_Down);
        QVERIFY(stand.settle());
        QCOMPARE(stand.fx.sources.Data1->absolutePosition(), 3);
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), u"4"_s);
        QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(),
                 u"( "_s + verseOf(stand.engine.matchOrdinalText().toLongLong()) + u" ) "_s +
                     stand.engine.matchReference() + u"] \u0640"_s);
    }

    void searchButtonRequeries() {
        SearchAndReadingStand stand;
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        control<QLineEdit>(w, u"Text"_s)->setText(u"الحمد"_s);
        stand.fx.sources.Data1->setRecordSource(searchQuery(u"بسم"_s));
        control<QPushButton>(w, u"Command2"_s)->click();
        control<QPushButton>(w, u"Command1"_s)->click();
        QCOMPARE(stand.fx.sources.Data1->recordSource(), searchQuery(u"الحمد"_s));
        QCOMPARE(stand.engine.mode(), MainWindowMode::Search);

        // Back from reading, the same search shows the match the reader reached, in the panes,
        // the match number and the grid; a search changed while reading starts at its first.
        RecordSource& results = *stand.fx.sources.Data1;
        control<QLineEdit>(w, u"Text"_s)->setText(u"الرحمن"_s);
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(control<QLineEdit>(w, u"Text"_s), Qt::Key_Down);
        QVERIFY(stand.settle());
        const QString fifth = control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText();
        for (const bool changed : {false, true}) {
            control<QPushButton>(w, u"Command2"_s)->click();
            QVERIFY(stand.settle());
            if (changed)
                w.findChild<QAction*>(u"TolerantSearch"_s)->trigger();
            control<QPushButton>(w, u"Command1"_s)->click();
            QVERIFY(stand.settle());
            const int match = changed ? 0 : 4;
            QCOMPARE(results.absolutePosition(), match);
            QCOMPARE(control<RecordGrid>(w, u"DBGrid1"_s)->currentIndex().row(), match);
            QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), QString::number(match + 1));
            QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(),
                     u"( "_s + verseOf(stand.engine.matchOrdinalText().toLongLong()) + u" ) "_s +
                         stand.engine.matchReference() + u"] \u0640"_s);
            QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText() == fifth, !changed);
        }
    }

    // The English pane names the surah of the verse shown, whatever was shown before it.
    void everyPathNamesTheVersesOwnSurah() {
        SearchAndReadingStand stand;
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"يتساءلون"_s);
        QTest::keyClick(control<QLineEdit>(w, u"Text"_s), Qt::Key_Down);
        QVERIFY(stand.settle());
        QVERIFY(
            control<QPlainTextEdit>(w, u"TE3"_s)->toPlainText().endsWith(u"]  Al-Qasas (66)"_s));
        control<QLineEdit>(w, u"Text"_s)->clear();
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"واعدنا"_s);
        QCOMPARE(control<QPlainTextEdit>(w, u"TE3"_s)->toPlainText(),
                 u"["_s + VerseLists::entry(MainWindowFixture::lists().List2, 58) +
                     u"]  Al-Baqarah (51)"_s);
    }

    // With tolerant matching on, letter forms and vowels no longer keep a word from its verses.
    void tolerantMatching() {
        SearchAndReadingStand stand;
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        auto* tolerant = w.findChild<QAction*>(u"TolerantSearch"_s);
        QVERIFY(tolerant && !tolerant->isChecked());
        RecordSource& results = *stand.fx.sources.Data1;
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
        QCOMPARE(stand.fx.sources.store->read(settings::kTolerantSearch.key), u"1"_s);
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
        QCOMPARE(stand.fx.sources.store->read(settings::kTolerantSearch.key), u"0"_s);
        QCOMPARE(results.recordCount(), 0);

        // Typed at once while the searches are being prepared, as right after start-up: the
        // match shows when what it looks through is read, in the grid and in the panes.
        SearchAndReadingStand early;
        QMainWindow& e = early.window;
        QVERIFY(early.settle());
        early.fx.sources.Data1->prepareSearches();
        e.findChild<QAction*>(u"TolerantSearch"_s)->trigger();
        control<QLineEdit>(e, u"Text"_s)->setText(u"ابراهيم"_s);
        QTRY_COMPARE_WITH_TIMEOUT(early.fx.sources.Data1->recordCount(), ibrahim, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(
            control<QPlainTextEdit>(e, u"TE3"_s)->toPlainText().endsWith(u"Al-Baqarah (124)"_s),
            MainWindowFixture::kPatience);
    }

    // The verse pane marks the words the current match begins with, in the full script.
    void theMatchIsMarkedInTheVersePane() {
        SearchAndReadingStand stand;
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        const auto marked = [&] {
            QStringList texts;
            for (const QTextEdit::ExtraSelection& mark :
                 control<QPlainTextEdit>(w, u"Text4"_s)->extraSelections())
                texts.append(mark.cursor.selectedText());
            return texts;
        };
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"الرحمن الرح"_s);
        QCOMPARE(stand.engine.matchOrdinalText(), u"1"_s);
        QCOMPARE(marked(), verseOf(1).split(u' ').mid(2, 2));
        // A pair of words the clean script writes as one.
        control<QLineEdit>(w, u"Text"_s)->setText(u"بعدما سمعه"_s);
        QCOMPARE(stand.engine.matchOrdinalText(), u"188"_s);
        QCOMPARE(marked(), verseOf(188).split(u' ').mid(2, 3));
        // A pasted pause mark is no word of its own.
        w.findChild<QAction*>(u"TolerantSearch"_s)->trigger();
        control<QLineEdit>(w, u"Text"_s)->setText(u"لَا رَيْبَ ۛ فِيهِ"_s);
        QCOMPARE(stand.engine.matchOrdinalText(), u"9"_s);
        const QStringList noDoubt = verseOf(9).split(u' ');
        QCOMPARE(marked(), (QStringList{noDoubt[2], noDoubt[3], noDoubt[5]}));
        w.findChild<QAction*>(u"TolerantSearch"_s)->trigger();
        control<QLineEdit>(w, u"Text"_s)->setText(u"بعدما سمعه"_s);
        QTest::keyClick(control<QLineEdit>(w, u"Text"_s),
                        Qt::Key_Down);  // no second match: the last stays
        QVERIFY(stand.settle());
        QCOMPARE(marked().size(), 3);
        control<QPushButton>(w, u"Command2"_s)->click();
        QVERIFY(stand.settle());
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

        SearchAndReadingStand stand;
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        if (tolerant)
            w.findChild<QAction*>(u"TolerantSearch"_s)->trigger();
        if (attached)
            w.findChild<QAction*>(u"AttachedLetters"_s)->trigger();
        QCOMPARE(stand.fx.sources.store->read(settings::kAttachedLetters.key) == u"1"_s, attached);
        w.findChild<QAction*>(choice)->trigger();
        QCOMPARE(stand.fx.sources.store->read(settings::kSearchIn.key).isEmpty(), verses);
        MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), typed);
        RecordSource& results = *stand.fx.sources.Data1;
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

    // Latin or Arabic, the search box shows its text at its right edge; the surah list shows
    // its entries on the same side as its box.
    void searchBoxAndSurahListKeepToTheRight_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Latin") << u"abc"_s;
        QTest::newRow("Arabic") << u"الرحمن"_s;
    }
    void searchBoxAndSurahListKeepToTheRight() {
        QFETCH(QString, text);
        SearchAndReadingStand stand(Stored{{u"Kalima"_s, text}});
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        const auto [left, right] =
            inkColumns(control<QLineEdit>(w, u"Text"_s), control<QLineEdit>(w, u"Text"_s)->rect());
        QVERIFY2(left > control<QLineEdit>(w, u"Text"_s)->width() / 2 &&
                     right > control<QLineEdit>(w, u"Text"_s)->width() - 16,
                 qPrintable(u"ink from %1 to %2"_s.arg(left).arg(right)));

        control<QPushButton>(w, u"Command2"_s)->click();
        QVERIFY(stand.settle());
        control<SurahBox>(w, u"Combo1"_s)->lineEdit()->clear();
        MainWindowFixture::type(control<SurahBox>(w, u"Combo1"_s)->lineEdit(), text);
        const auto [boxLeft, boxRight] =
            inkColumns(control<SurahBox>(w, u"Combo1"_s)->lineEdit(),
                       control<SurahBox>(w, u"Combo1"_s)->lineEdit()->rect());
        QVERIFY(boxLeft > control<SurahBox>(w, u"Combo1"_s)->lineEdit()->width() / 2);
        control<SurahBox>(w, u"Combo1"_s)->setCurrentIndex(0);
        control<SurahBox>(w, u"Combo1"_s)->showPopup();
        QAbstractItemView* list = control<SurahBox>(w, u"Combo1"_s)->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QRect first = list->visualRect(list->model()->index(1, 0));  // not highlighted
        const auto [itemLeft, itemRight] = inkColumns(list->viewport(), first);
        QVERIFY2(itemLeft > first.width() / 3 && itemRight > first.width() - 24,
                 qPrintable(
                     u"ink from %1 to %2 of %3"_s.arg(itemLeft).arg(itemRight).arg(first.width())));
        control<SurahBox>(w, u"Combo1"_s)->hidePopup();
    }

    // Finding all the words in any order: the grid lists one row a verse, best first, Down
    // steps to the next, the verse pane marks every word found; the choice is stored and comes
    // back at the next start.
    void wordsInAnyOrder() {
        MainWindowFixture data(MainWindowFixture::WithoutWindow{},
                               Stored{{u"Kalima"_s, QString()}});
        auto stand = std::make_unique<SearchAndReadingStand>(data);
        QMainWindow& w = stand->window;
        QVERIFY(stand->settle());
        auto* anyOrder = w.findChild<QAction*>(u"WordsInAnyOrder"_s);
        QVERIFY(anyOrder && anyOrder->isCheckable() && !anyOrder->isChecked());
        auto* box = control<QLineEdit>(w, u"Text"_s);
        MainWindowFixture::type(box, u"قل الله أحد"_s);
        RecordSource& results = *stand->fx.sources.Data1;
        QCOMPARE(results.recordCount(), 0);
        anyOrder->trigger();
        QCOMPARE(stand->fx.sources.store->read(settings::kWordsInAnyOrder.key), u"1"_s);
        QCOMPARE(results.recordCount(), 5);
        QCOMPARE(control<RecordGrid>(w, u"DBGrid1"_s)->model()->rowCount(), 5);
        const SurahCatalogue& catalogue = SurahCatalogue::instance();
        const qint64 ikhlas = catalogue.verseOrdinal(catalogue.rows()[111], 1);
        QCOMPARE(stand->engine.matchOrdinalText(), QString::number(ikhlas));
        QStringList marked;
        for (const QTextEdit::ExtraSelection& mark :
             control<QPlainTextEdit>(w, u"Text4"_s)->extraSelections())
            marked.append(mark.cursor.selectedText());
        const QStringList words = verseOf(ikhlas).split(u' ');
        QCOMPARE(marked, (QStringList{words[0], words[2], words[3]}));
        QTest::keyClick(box, Qt::Key_Down);
        QVERIFY(stand->settle());
        QCOMPARE(stand->engine.matchOrdinalText(),
                 QString::number(catalogue.verseOrdinal(catalogue.rows()[71], 22)));
        QCOMPARE(control<QLabel>(w, u"Text3"_s)->text(), u"5 "_s + stand->bar.countWord());

        stand.reset();
        stand = std::make_unique<SearchAndReadingStand>(data);
        QVERIFY(stand->settle());
        QVERIFY(stand->window.findChild<QAction*>(u"WordsInAnyOrder"_s)->isChecked());
        QCOMPARE(control<QLineEdit>(stand->window, u"Text"_s)->text(), u"قل الله أحد"_s);
        QCOMPARE(results.recordCount(), 5);
        // The next start comes back to the match reached.
        QCOMPARE(stand->engine.matchOrdinalText(),
                 QString::number(catalogue.verseOrdinal(catalogue.rows()[71], 22)));
        stand->window.findChild<QAction*>(u"WordsInAnyOrder"_s)->trigger();
        QCOMPARE(data.sources.store->read(settings::kWordsInAnyOrder.key), u"0"_s);
        QCOMPARE(results.recordCount(), 0);
    }
};

QTEST_MAIN(TestSearchBar)
#include "test_search_bar.moc"
