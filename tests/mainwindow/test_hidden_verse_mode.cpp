// The verse hidden to recite it, over the panes joined to the surah reading as the main window
// joins them: what is drawn of the verse and its explanations, word by word.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "MainWindowFixture.h"
#include "SearchAndReadingStand.h"
#include "corpus/SurahCatalogue.h"
#include "engine/MatchedWords.h"
#include "mainwindow/HiddenVerseMode.h"

using namespace Qt::StringLiterals;

namespace {

// The pane's text as drawn: each character drawn without ink as '_'.
QString drawnText(const QPlainTextEdit* pane) {
    QString drawn;
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const bool inkless = format.hasProperty(QTextFormat::ForegroundBrush) &&
                                 format.foreground().color().alpha() == 0;
            drawn += inkless ? QString(fragment.length(), u'_') : fragment.text();
        }
        if (block.next().isValid())
            drawn += u'\n';
    }
    return drawn;
}
// The View menu's hiding items, told the verse the panes show.
struct HiddenVerseStand : SearchAndReadingStand {
    HiddenVerseMode hidden{window, *window.menuBar()->addMenu(u"View"_s), panes,
                           MainWindowFixture::lists()};

    HiddenVerseStand() : SearchAndReadingStand(Stored{}) { joinVerseMenu(hidden); }
};

}  // namespace

class TestHiddenVerseMode : public QObject {
    Q_OBJECT

  private slots:
    void init() { MainWindowFixture::intervals = MainWindowFixture::kQuick; }

    // The hidden verse keeps its words' places and shows them word by word, then whole; the
    // next verse is hidden again, its explanations with it when asked; copies stay whole.
    void hiddenVerseShownWordByWord() {
        HiddenVerseStand stand;
        QVERIFY(stand.settle());
        QMainWindow& w = stand.window;
        stand.reading.goToVerse(SurahCatalogue::instance().rows()[1], 255);
        QVERIFY(stand.settle());
        auto* pane = control<QPlainTextEdit>(w, u"Text4"_s);
        auto* english = control<QPlainTextEdit>(w, u"TE3"_s);
        // The verse's words hidden from the word after the first `shownWords`, its reference not.
        const auto hiddenFrom = [&stand](const QString& shown, qsizetype shownWords) {
            const QString verse = VerseLists::entry(MainWindowFixture::lists().List1,
                                                    stand.engine.currentVerseOrdinal());
            const qsizetype at = shown.indexOf(verse);
            QString drawn = shown;
            const QList<TextSpan> words = wordSpans(verse);
            for (qsizetype i = shownWords; i < words.size(); ++i)
                drawn.replace(at + words[i].start, words[i].length, QString(words[i].length, u'_'));
            return at < 0 ? QString() : drawn;
        };
        const QString verse = pane->toPlainText();
        control<QAction>(w, u"HideVerse"_s)->trigger();
        QCOMPARE(drawnText(pane), hiddenFrom(verse, 0));
        const QSizeF laidOut = pane->document()->documentLayout()->documentSize();
        QCOMPARE(drawnText(english), english->toPlainText());
        control<QAction>(w, u"RevealWord"_s)->trigger();
        control<QAction>(w, u"RevealWord"_s)->trigger();
        QCOMPARE(drawnText(pane), hiddenFrom(verse, 2));
        QGuiApplication::clipboard()->clear();
        control<QPushButton>(w, u"Command4"_s)->click();
        QVERIFY(QGuiApplication::clipboard()->text().contains(verse));
        control<QAction>(w, u"RevealVerse"_s)->trigger();
        QCOMPARE(drawnText(pane), verse);
        QCOMPARE(pane->document()->documentLayout()->documentSize(), laidOut);

        control<QAction>(w, u"HideExplanations"_s)->trigger();
        stand.surahCopy.stepVerse(1);
        QVERIFY(stand.settle());
        const QString next = pane->toPlainText();
        QVERIFY(next != verse);
        QCOMPARE(drawnText(pane), hiddenFrom(next, 0));
        QVERIFY(drawnText(english).remove(u'_').remove(u'\n').isEmpty());
        control<QAction>(w, u"RevealVerse"_s)->trigger();
        QCOMPARE(drawnText(english), english->toPlainText());
        stand.surahCopy.stepVerse(1);
        QVERIFY(stand.settle());
        control<QAction>(w, u"HideVerse"_s)->trigger();
        QCOMPARE(drawnText(pane), pane->toPlainText());
        QCOMPARE(drawnText(english), english->toPlainText());
    }
};

QTEST_MAIN(TestHiddenVerseMode)
#include "test_hidden_verse_mode.moc"
