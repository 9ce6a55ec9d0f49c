// The copy buttons and the verse picture over the panes, joined to the search and the surah
// reading as the main window joins them: what each copy carries of the verse shown.
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "MainWindowFixture.h"
#include "SearchAndReadingStand.h"
#include "corpus/SurahCatalogue.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SurahBox.h"

using namespace Qt::StringLiterals;

class TestCopyCommands : public QObject {
    Q_OBJECT

  private slots:
    void init() { MainWindowFixture::intervals = MainWindowFixture::kQuick; }

    // The copies and a pane's own copy carry the no-break spaces of the Kurdish explanation.
    void copiesCarryEveryCharacter() {
        SearchAndReadingStand stand;
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        control<QPushButton>(w, u"Command2"_s)->click();
        control<SurahBox>(w, u"Combo1"_s)
            ->setCurrentIndex(5);  // Al-Anam, whose 50th verse is ordinal 839
        QVERIFY(stand.settle());
        control<RecordGrid>(w, u"DBGrid2"_s)
            ->setCurrentIndex(control<RecordGrid>(w, u"DBGrid2"_s)->model()->index(49, 0));
        QVERIFY(stand.settle());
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

    // The verse shown is copied, and drawn as a picture, with the stored copy options.
    void copiesFollowTheCopyOptions() {
        SearchAndReadingStand stand{Stored{}};
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        stand.reading.goToVerse(SurahCatalogue::instance().rows()[111], 1);
        QVERIFY(stand.settle());
        stand.fx.sources.store->write(settings::kCopyReference, u"numbers"_s);
        stand.fx.sources.store->write(settings::kCopyBrackets, u"ornate"_s);
        control<QPushButton>(w, u"Command4"_s)->click();
        const QString verse =
            u"\uFD3F "_s + MainWindowFixture::lists().List1[6221] + u" \uFD3E (112:1)"_s;
        QCOMPARE(QGuiApplication::clipboard()->text(), verse);
        QCOMPARE(stand.copies.versePicture(700, {}).width(), 700);

        // The search's first match, without vowel marks as the verse database keeps it.
        stand.fx.sources.store->write(settings::kCopyVowels, false);
        control<QPushButton>(w, u"Command1"_s)->click();
        QVERIFY(stand.settle());
        control<QPushButton>(w, u"Command4"_s)->click();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"\uFD3F بسم الله الرحمن الرحيم \uFD3E (1:1)"_s);
    }
};

QTEST_MAIN(TestCopyCommands)
#include "test_copy_commands.moc"
