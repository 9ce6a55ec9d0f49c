// The surah reading built alone, as the main window builds it, over the engine and a private
// copy of the runtime databases: what its surah box takes.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "MainWindowFixture.h"
#include "mainwindow/GoToVerseDialog.h"
#include "mainwindow/ReadingView.h"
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
};

QTEST_MAIN(TestReadingView)
#include "test_reading_view.moc"
