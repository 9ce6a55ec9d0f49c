// The Notes menu and the notes list built alone, over a private copy of the runtime databases
// and the notes file: what the list leaves out, and a typed note never lost.
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "FullDisk.h"
#include "MainWindowFixture.h"
#include "MessageWatch.h"
#include "RawNoteRows.h"
#include "corpus/SurahCatalogue.h"
#include "data/NoteDraft.h"
#include "data/VerseNoteStore.h"
#include "mainwindow/NotesWindow.h"
#include "mainwindow/VerseNotesMenu.h"

using namespace Qt::StringLiterals;

namespace {

// One run of the program as far as the Notes menu goes: the menu in a window of its own over
// `sources`, in English, on Ayat al-Kursi (2:255) as the verse shown; the next run is another
// over the same files.
struct NotesMenuAlone {
    QMainWindow window;
    QGroupBox* verseFrame = new QGroupBox(&window);
    VerseNotesMenu menu;

    explicit NotesMenuAlone(Quran1Sources& sources)
        : menu(window, *verseFrame, sources.notes, sources.notesProblem, MainWindowFixture::lists(),
               [](const Surah&, int) {}) {
        window.setCentralWidget(verseFrame);
        window.show();
        menu.writeCaptions(UiLanguage::English);
        const SurahCatalogue& catalogue = SurahCatalogue::instance();
        menu.showVerse(catalogue.verseOrdinal(catalogue.rows()[1], 255));
    }
};

}  // namespace

class TestVerseNotesMenu : public QObject {
    Q_OBJECT

  private slots:

    // Rows of the notes file that name no verse are not listed, and the list says how many; a
    // long note is listed by its beginning.
    void notesListLeavesOutRowsNamingNoVerse() {
        MainWindowFixture fx(MainWindowFixture::WithoutWindow{}, Stored{});
        QMainWindow window;
        VerseNoteStore& store = *fx.sources.notes;
        QString why;
        QVERIFY(store.setNote(2, 255, QString(100000, u'x') + u" far in"_s, &why));
        QVERIFY(writeRawNoteRows(store.path(), {{0, 0}, {200, 1}, {2, 999}}));
        NotesWindow list(store, MainWindowFixture::lists(), UiLanguage::English, &window);
        const auto* rows = list.findChild<QTableWidget*>(u"NotesList"_s);
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(rows->item(0, 0)->text(), u"Al-Baqarah 255"_s);
        QCOMPARE(rows->item(0, 2)->text().size(), VerseNoteStore::kGlanceLength + 1);
        const auto* unlisted = list.findChild<QLabel*>(u"NotesUnlisted"_s);
        QVERIFY(!unlisted->isHidden());
        QVERIFY2(unlisted->text().startsWith(u"3 rows "_s), qPrintable(unlisted->text()));
        // The filter looks through all of a note, not only what the list shows of it.
        auto* filter = list.findChild<QLineEdit*>(u"NotesFilter"_s);
        filter->setText(u"FAR IN"_s);
        QVERIFY(!rows->isRowHidden(0));
        filter->setText(u"farther"_s);
        QVERIFY(rows->isRowHidden(0));
    }

    // A note is never lost once typed: a save the store refuses keeps the editor open with the
    // text, saying why, until Retry stores it; a program asked to end with the editor open
    // keeps the note as a draft, which the editor shows again at the next start.
    void typedNoteIsNeverLost() {
        MainWindowFixture fx(MainWindowFixture::WithoutWindow{}, Stored{});
        auto run = std::make_unique<NotesMenuAlone>(fx.sources);
        VerseNoteStore& store = *fx.sources.notes;
        const auto editor = [&] { return run->window.findChild<QDialog*>(u"NoteEditor"_s); };
        QString why;
        const auto other =
            SqliteDatabase::open(store.path(), SqliteDatabase::Mode::ReadWrite, &why);
        QVERIFY(other->execute(u"ALTER TABLE Notes RENAME TO Away"));
        control<QAction>(run->window, u"EditNote"_s)->trigger();
        QVERIFY(editor() && editor()->isVisible());
        auto* text = control<QPlainTextEdit>(*editor(), u"NoteText"_s);
        MainWindowFixture::type(text, u"تأمل"_s);
        auto* save = control<QPushButton>(*editor(), u"NoteSave"_s);
        save->click();
        QVERIFY(editor()->isVisible());
        QCOMPARE(text->toPlainText(), u"تأمل"_s);
        QVERIFY(!control<QLabel>(*editor(), u"NoteNotice"_s)->isHidden());
        QCOMPARE(save->text(), u"Retry"_s);
        QVERIFY(other->execute(u"ALTER TABLE Away RENAME TO Notes"));
        save->click();
        QVERIFY(QTest::qWaitFor([&] { return !editor(); }, MainWindowFixture::kPatience));
        QCOMPARE(store.find(2, 255)->note, u"تأمل"_s);

        control<QAction>(run->window, u"EditNote"_s)->trigger();
        MainWindowFixture::type(control<QPlainTextEdit>(*editor(), u"NoteText"_s), u" more"_s);
        // What the end of the program does, then the next start.
        run->menu.keepDraft();
        run.reset();
        run = std::make_unique<NotesMenuAlone>(fx.sources);
        QVERIFY(QTest::qWaitFor([&] { return editor() && editor()->isVisible(); },
                                MainWindowFixture::kPatience));
        QCOMPARE(control<QPlainTextEdit>(*editor(), u"NoteText"_s)->toPlainText(), u"تأمل more"_s);
        QVERIFY(!control<QLabel>(*editor(), u"NoteNotice"_s)->isHidden());
        QCOMPARE(store.find(2, 255)->note, u"تأمل"_s);
        editor()->reject();
        QVERIFY(!NoteDraft::find(store.path()));
    }

    // A notes file write-protected at start takes no note: the editor does not open for one
    // that could not be kept, and the reader is told why.
    void writeProtectedNotesOpenNoEditor() {
        MainWindowFixture fx(MainWindowFixture::WithoutWindow{}, Stored{});
        const QString folder = QDir::temp().filePath(u"zephyrane-protected-notes"_s);
        FullDisk disk(folder);
        if (!disk.mounted())
            QSKIP(
                qPrintable(u"No small file system could be mounted (%1): the write-protected "
                           u"notes file is not tried"_s.arg(disk.why())));
        const QString path = folder + u"/Notes.sqlite"_s;
        QVERIFY(VerseNoteStore::open(path, &fx.sources.notesProblem));
        QVERIFY(disk.writeProtect());
        fx.sources.notes = VerseNoteStore::open(path, &fx.sources.notesProblem);
        QVERIFY(fx.sources.notes);
        QCOMPARE(fx.sources.notesProblem.kind, NotesFileProblem::Kind::ReadOnly);
        MessageWatch messages;
        auto run = std::make_unique<NotesMenuAlone>(fx.sources);
        control<QAction>(run->window, u"EditNote"_s)->trigger();
        QVERIFY(QTest::qWaitFor(
            [&] { return messages.told().filter(u"the editor does not open"_s).size() == 1; },
            MainWindowFixture::kPatience));
        QVERIFY(!run->window.findChild<QDialog*>(u"NoteEditor"_s));
        run.reset();
        fx.sources.notes.reset();
    }
};

QTEST_MAIN(TestVerseNotesMenu)
#include "test_verse_notes_menu.moc"
