// The surah reading built alone, as the main window builds it, over the engine and a private
// copy of the runtime databases: what its surah box takes; and joined to the search and the
// panes: the surah chosen, the verse shown and stored, the two modes.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "MainWindowFixture.h"
#include "SearchAndReadingStand.h"
#include "WindowProbes.h"
#include "copying/Surat1.h"
#include "corpus/SurahCatalogue.h"
#include "mainwindow/GoToVerseDialog.h"
#include "mainwindow/ReadingView.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SurahBox.h"

using namespace Qt::StringLiterals;

namespace {

// A surah reading in a window of its own; the panes it shows go nowhere and it has no surah
// copy window to ask for.
struct ReadingViewAlone : ComponentStand {
    ReadingView reading{window,
                        *frame,
                        {engine, *fx.sources.Data3, *fx.sources.Data2, *fx.sources.store},
                        {[](const PanesShown&) {}, [] {},
                         []() -> Surat1& { qFatal("the surah copy window was asked for"); }}};

    ReadingViewAlone() {
        reading.addGrid(*frame, *frame);
        reading.bindToSettingsRow();
        window.show();
    }
};

}  // namespace

class TestReadingView : public QObject {
    Q_OBJECT

  private slots:
    void init() { MainWindowFixture::intervals = MainWindowFixture::kQuick; }

    // A paste's line breaks are the blanks the boxes show for them, a CR LF one blank as an LF:
    // in the surah box, which lists the verses for the text with the blank, and in the Go to
    // Verse fields.
    void pastedLineBreaksAreOneBlankEach() {
        ReadingViewAlone alone;
        QMainWindow& w = alone.window;
        QLineEdit* surahBox = control<SurahBox>(w, u"Combo1"_s)->lineEdit();
        control<SurahBox>(w, u"Combo1"_s)->setTypedText(u"آل عمران"_s);
        const int typed = alone.fx.sources.Data3->recordCount();
        QCOMPARE(typed, 200);
        for (const QString& lineBreak : {u"\n"_s, u"\r\n"_s}) {
            surahBox->clear();
            QGuiApplication::clipboard()->setText(u"آل"_s + lineBreak + u"عمران"_s);
            surahBox->paste();
            QCOMPARE(surahBox->text(), u"آل عمران"_s);
            QCOMPARE(surahBox->cursorPosition(), 8);
            QCOMPARE(alone.fx.sources.Data3->recordCount(), typed);

            GoToVerseDialog dialog(alone.engine);
            auto* surahField = dialog.findChild<QLineEdit*>(u"surah"_s);
            QGuiApplication::clipboard()->setText(u"juz"_s + lineBreak + u"15"_s);
            surahField->paste();
            QCOMPARE(surahField->text(), u"juz 15"_s);
        }
    }

    void choosingSurahs() {
        SearchAndReadingStand stand;
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        control<QPushButton>(w, u"Command2"_s)->click();
        QVERIFY(stand.settle());
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentIndex(), 0);
        QCOMPARE(stand.fx.sources.Data3->recordSource(),
                 u" select * from data where Num3 like 'الفاتحة     Al-Fatiha*'"_s);
        QCOMPARE(stand.engine.chosenTransliteration(), u"Al-Fatiha"_s);
        QCOMPARE(control<QLineEdit>(w, u"Adad1"_s)->text(), u"7"_s);
        QCOMPARE(stand.fx.sources.Data3->recordCount(), 7);
        QVERIFY(control<QPlainTextEdit>(w, u"TE3"_s)->toPlainText().endsWith(u"Al-Fatiha (1)"_s));
        QCOMPARE(stand.fx.sources.store->read(settings::kLastSurah.key), u"0"_s);

        control<SurahBox>(w, u"Combo1"_s)->setCurrentIndex(113);
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"113"_s);
        QCOMPARE(stand.engine.chosenTransliteration(), u"An-Nas"_s);
        QCOMPARE(control<QLineEdit>(w, u"Adad1"_s)->text(), u"6"_s);
        QVERIFY(control<QTimer>(w, u"Timer6"_s)->isActive());
        QCOMPARE(stand.fx.sources.store->read(settings::kLastSurah.key), u"113"_s);
        QCOMPARE(stand.fx.storedValue(u"Sura"_s), u"113"_s);

        // Typed text narrows by prefix but names no surah.
        control<SurahBox>(w, u"Combo1"_s)->lineEdit()->clear();
        MainWindowFixture::type(control<SurahBox>(w, u"Combo1"_s)->lineEdit(), u"ال"_s);
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentIndex(), -1);
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"-1"_s);
        QCOMPARE(stand.fx.sources.store->read(settings::kLastSurah.key), u"-1"_s);
        QCOMPARE(stand.engine.chosenTransliteration(), u"An-Nas"_s);
        QCOMPARE(control<QLineEdit>(w, u"Adad1"_s)->text(), u"6"_s);
        const int alefLam = stand.fx.sources.Data3->recordCount();
        QVERIFY(alefLam > 4000 && alefLam < 6236);

        // An apostrophe makes the query fail: the last verses stay, the refresh still runs.
        MainWindowFixture::type(control<SurahBox>(w, u"Combo1"_s)->lineEdit(), u"'"_s);
        QCOMPARE(stand.fx.sources.Data3->recordCount(), alefLam);
        QVERIFY(control<QTimer>(w, u"Timer6"_s)->isActive());

        control<SurahBox>(w, u"Combo1"_s)->setTypedText(QString());
        QCOMPARE(stand.fx.sources.Data3->recordCount(), 6236);
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"-1"_s);

        // Typed text equal to an entry counts like choosing it, but selects nothing.
        control<SurahBox>(w, u"Combo1"_s)->setTypedText(u"البقرة     Al-Baqarah"_s);
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentIndex(), -1);
        QCOMPARE(stand.engine.chosenTransliteration(), u"Al-Baqarah"_s);
        QCOMPARE(control<QLineEdit>(w, u"Adad1"_s)->text(), u"286"_s);

        // Return, or leaving the box, keeps it so.
        control<SurahBox>(w, u"Combo1"_s)->setFocus();
        QTest::keyClick(control<SurahBox>(w, u"Combo1"_s)->lineEdit(), Qt::Key_Return);
        control<QLineEdit>(w, u"Text"_s)->setFocus();
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentIndex(), -1);
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"-1"_s);
    }

    // A verse row clicked in the grid is the verse in the panes.
    void readingBaqarahByClick() {
        SearchAndReadingStand stand(Stored{{u"Kalima"_s, QString()}, {u"Sura"_s, u"1"_s}});
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        control<QPushButton>(w, u"Command2"_s)->click();
        QVERIFY(stand.settle());
        QCOMPARE(stand.engine.chosenTransliteration(), u"Al-Baqarah"_s);
        clickRow(control<RecordGrid>(w, u"DBGrid2"_s), 2);
        QVERIFY(stand.settle());
        QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText(),
                 u"( "_s + verseOf(10) + u" ) البقرة 3] \u0640"_s);
        QCOMPARE(control<QPlainTextEdit>(w, u"TE3"_s)->toPlainText(),
                 u"["_s + VerseLists::entry(MainWindowFixture::lists().List2, 10) +
                     u"]  Al-Baqarah (3)"_s);
    }

    void readingAndSearchModes() {
        SearchAndReadingStand stand(Stored{{u"Sura"_s, QString()}});
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        control<QPushButton>(w, u"Command2"_s)->click();
        QCOMPARE(stand.engine.mode(), MainWindowMode::Reading);
        QCOMPARE(modeState(w), kReadingColumn);
        // No stored position and an empty Label3 choose the first surah.
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentIndex(), 0);
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"0"_s);
        QVERIFY(stand.surahCopy.window()->isHidden());
        QCOMPARE(stand.surahCopy.window()->Label1->text(), QString());
        control<QPushButton>(w, u"Command1"_s)->click();
        QCOMPARE(modeState(w), kSearchColumn);

        // Reading comes back to the verse it showed last, also after a restart; starting
        // leaves the stored verse alone.
        SearchAndReadingStand again(Stored{{u"Sura"_s, u"17"_s}}, u"17"_s);
        QMainWindow& restarted = again.window;
        again.fx.sources.store->write(settings::kLastVerse, u"10"_s);
        QVERIFY(again.settle());
        QCOMPARE(again.fx.sources.store->read(settings::kLastVerse), u"10"_s);
        for (int reading = 0; reading < 2; ++reading) {
            control<QPushButton>(restarted, u"Command2"_s)->click();
            QVERIFY(again.settle());
            QCOMPARE(again.engine.verseNumberText(), u"10"_s);
            QCOMPARE(control<RecordGrid>(restarted, u"DBGrid2"_s)->currentIndex().row(), 9);
            QVERIFY(
                control<QPlainTextEdit>(restarted, u"Text4"_s)
                    ->toPlainText()
                    .endsWith(SurahCatalogue::instance().rows()[17].arabicName + u" 10] \u0640"_s));
            control<QPushButton>(restarted, u"Command1"_s)->click();
        }
        control<QPushButton>(restarted, u"Command2"_s)->click();
        QTest::keyClick(control<RecordGrid>(restarted, u"DBGrid2"_s), Qt::Key_Down);
        QCOMPARE(again.fx.sources.store->read(settings::kLastVerse), u"11"_s);
    }

    // Label3's position is chosen first (and stored); the stored position is read after.
    void storedPositionOutsideTheListIsSkipped_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("selected");
        QTest::newRow("label chosen and stored") << u"5"_s << u"113"_s << 5;
        QTest::newRow("label skipped, stored chosen") << u"200"_s << u"113"_s << 113;
        QTest::newRow("both above 113") << u"200"_s << u"114"_s << -1;
        QTest::newRow("minus one and nothing stored") << u"-1"_s << QString() << 0;
        QTest::newRow("minus one stored") << u"-1"_s << u"-1"_s << -1;
    }
    void storedPositionOutsideTheListIsSkipped() {
        QFETCH(QString, label);
        QFETCH(QString, stored);
        QFETCH(int, selected);
        SearchAndReadingStand stand(Stored{{u"Sura"_s, label}}, stored);
        control<QPushButton>(stand.window, u"Command2"_s)->click();
        QCOMPARE(control<SurahBox>(stand.window, u"Combo1"_s)->currentIndex(), selected);
        // Whatever is chosen, the verse in the panes is the grid's highlighted row.
        QVERIFY(stand.settle());
        QVERIFY(!control<QPlainTextEdit>(stand.window, u"Text4"_s)->toPlainText().isEmpty());
        const auto* grid = control<RecordGrid>(stand.window, u"DBGrid2"_s);
        const int row = stand.fx.sources.Data3->absolutePosition();
        QCOMPARE(grid->currentIndex().row(), row);
        QVERIFY(grid->selectionModel()->isRowSelected(row, {}));
    }

    // File, Surat(s) Copy: reading mode, and the surah copy window on the surah read, modal.
    void suratItemOpensTheCopyWindowModally() {
        SearchAndReadingStand stand(Stored{{u"Sura"_s, u"1"_s}});
        QMainWindow& w = stand.window;
        QVERIFY(stand.settle());
        control<QAction>(w, u"Surat"_s)->trigger();
        QCOMPARE(stand.engine.mode(), MainWindowMode::Reading);
        Surat1* copyWindow = stand.surahCopy.window();
        QVERIFY(copyWindow->isVisible());
        QCOMPARE(copyWindow->windowModality(), Qt::ApplicationModal);
        QCOMPARE(copyWindow->Combo1->currentIndex(), 1);
        QCOMPARE(copyWindow->Combo3->currentIndex(), 1);
        copyWindow->close();
        QVERIFY(
            QTest::qWaitFor([&] { return !w.findChild<Surat1*>(); }, MainWindowFixture::kPatience));
        // The next reference creates it anew, hidden.
        QVERIFY(stand.surahCopy.window()->isHidden());
    }
};

QTEST_MAIN(TestReadingView)
#include "test_reading_view.moc"
