// The verses like the verse shown, over the panes joined to the surah reading as the main
// window joins them: counted, listed, and the one chosen shown.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>

#include "MainWindowFixture.h"
#include "SearchAndReadingStand.h"
#include "corpus/SurahCatalogue.h"
#include "mainwindow/SimilarVersesCommand.h"
#include "mainwindow/SimilarVersesWindow.h"

using namespace Qt::StringLiterals;

namespace {

// The View menu's similar verses item, told the verse the panes show; a verse chosen is read.
struct SimilarVersesStand : SearchAndReadingStand {
    SimilarVersesCommand similar{window,
                                 *window.menuBar()->addMenu(u"View"_s),
                                 *panes.pane(VersePanes::Verse),
                                 fx.sources.similar,
                                 MainWindowFixture::lists(),
                                 readVerse()};

    SimilarVersesStand() : SearchAndReadingStand(Stored{}) { joinVerseMenu(similar); }
};

}  // namespace

class TestSimilarVersesCommand : public QObject {
    Q_OBJECT

  private slots:
    void init() { MainWindowFixture::intervals = MainWindowFixture::kQuick; }

    // The verses like the verse shown: counted in the status bar, listed, and the one chosen by
    // Enter shown.
    void similarVersesListedAndChosen() {
        SimilarVersesStand stand;
        QVERIFY(stand.settle());
        QMainWindow& w = stand.window;
        const SurahCatalogue& catalogue = SurahCatalogue::instance();
        stand.reading.goToVerse(catalogue.rows()[1], 58);
        QVERIFY(stand.settle());
        const qint64 araf = catalogue.verseOrdinal(catalogue.rows()[6], 161);
        const std::size_t count =
            stand.fx.sources.similar.of(stand.engine.currentVerseOrdinal()).size();
        QVERIFY(count >= 1);
        QVERIFY(control<QLabel>(w, u"SimilarCount"_s)
                    ->text()
                    .startsWith(u"· "_s + QString::number(count) + u" similar verse"_s));
        int rows = -1;
        QTimer::singleShot(0, &w, [&] {
            auto* list = qobject_cast<SimilarVersesWindow*>(QApplication::activeModalWidget());
            if (!list)
                return;
            auto* table = control<QTableWidget>(*list, u"SimilarList"_s);
            rows = table->rowCount();
            for (int row = 0; row < table->rowCount(); ++row) {
                if (table->item(row, 0)->data(Qt::UserRole).toLongLong() == araf)
                    table->setCurrentCell(row, 1);
            }
            QTest::keyClick(table, Qt::Key_Return);
        });
        control<QAction>(w, u"SimilarVerses"_s)->trigger();
        QCOMPARE(rows, int(count));
        QVERIFY(stand.settle());
        QCOMPARE(stand.engine.currentVerseOrdinal(), araf);
        QVERIFY(control<QPlainTextEdit>(w, u"Text4"_s)
                    ->toPlainText()
                    .contains(VerseLists::entry(MainWindowFixture::lists().List1, araf)));
        // A verse like no other: the status bar says nothing of similar verses, not "0".
        qint64 alone = 1;
        while (alone < SurahCatalogue::kVerseCount && !stand.fx.sources.similar.of(alone).empty())
            ++alone;
        QVERIFY(stand.fx.sources.similar.of(alone).empty());
        const Surah& surah = *catalogue.findByOrdinal(alone);
        stand.reading.goToVerse(surah, catalogue.verseNumber(surah, alone));
        QVERIFY(stand.settle());
        QCOMPARE(stand.engine.currentVerseOrdinal(), alone);
        QCOMPARE(control<QLabel>(w, u"SimilarCount"_s)->text(), QString());
    }
};

QTEST_MAIN(TestSimilarVersesCommand)
#include "test_similar_verses_command.moc"
