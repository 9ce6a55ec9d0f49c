// The search bar built alone, as the main window builds it, over the engine and a private copy
// of the runtime databases: what its box takes and what its hint offers.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "MainWindowFixture.h"
#include "mainwindow/SearchBar.h"
#include "presentation/Skin.h"

using namespace Qt::StringLiterals;

namespace {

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
};

QTEST_MAIN(TestSearchBar)
#include "test_search_bar.moc"
