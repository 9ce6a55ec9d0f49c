/*
 * Builds the Notes menu and a label over the verse frame that marks a bookmarked or noted verse,
 * and runs the menu's actions on the shared VerseNoteStore. showVerse records the verse's ordinal;
 * showMark looks that verse up in the store and sets both the label and the bookmark's check, and
 * it runs again after each change: a toggle, the editor closing, a note removed in the list, an
 * import. A problem met opening the store waits in untold_ until writeCaptions, whose first call
 * also reopens the editor on a draft a previous run kept. Only showMark and bringBackDraft test
 * store_ for null; the other handlers use it directly.
 */
#include "mainwindow/VerseNotesMenu.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

#include "corpus/SurahCatalogue.h"
#include "data/FileSave.h"
#include "data/NoteDraft.h"
#include "data/NoteExchange.h"
#include "data/VerseNoteStore.h"
#include "mainwindow/NoteEditor.h"
#include "mainwindow/NotesWindow.h"
#include "presentation/Announcement.h"
#include "presentation/CaptionWriter.h"
#include "presentation/Skin.h"

using namespace Qt::StringLiterals;

namespace {

// A file's path as it reads in any interface language: left to right, also in a right-to-left
// message.
QString shownPath(const QString& path) {
    // A left-to-right mark at each end keeps the path in order inside right-to-left text.
    return u'\u200e' + QDir::toNativeSeparators(path) + u'\u200e';
}

}  // namespace

VerseNotesMenu::VerseNotesMenu(QMainWindow& window, QWidget& verseFrame,
                               std::shared_ptr<VerseNoteStore> store,
                               const NotesFileProblem& storeProblem, const VerseLists& verseLists,
                               GoToVerse goToVerse)
    : QObject(&window),
      window_(window),
      verseFrame_(verseFrame),
      store_(std::move(store)),
      verseLists_(verseLists),
      goToVerse_(std::move(goToVerse)),
      menu_(window.menuBar()->addMenu(QString())),
      bookmark_(menu_->addAction(QString())),
      note_(menu_->addAction(QString())),
      list_(menu_->addAction(QString())),
      export_(nullptr),
      import_(nullptr),
      mark_(new QLabel(&verseFrame)) {
    menu_->setObjectName(u"NotesMenu"_s);
    menu_->addSeparator();
    // These two come after the separator, so they are added here rather than with the other three
    // in the initializer list.
    export_ = menu_->addAction(QString());
    import_ = menu_->addAction(QString());
    // Every action is named, and enabled only when there is a store.
    const std::pair<QAction*, QString> names[] = {{bookmark_, u"ToggleBookmark"_s},
                                                  {note_, u"EditNote"_s},
                                                  {list_, u"NotesList"_s},
                                                  {export_, u"ExportNotes"_s},
                                                  {import_, u"ImportNotes"_s}};
    for (const auto& [action, name] : names) {
        action->setObjectName(name);
        action->setEnabled(store_ != nullptr);
    }
    bookmark_->setCheckable(true);
    bookmark_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    note_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    list_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    connect(bookmark_, &QAction::triggered, this, &VerseNotesMenu::toggleBookmark);
    connect(note_, &QAction::triggered, this, &VerseNotesMenu::editNote);
    connect(list_, &QAction::triggered, this, &VerseNotesMenu::openList);
    connect(export_, &QAction::triggered, this, &VerseNotesMenu::exportAll);
    connect(import_, &QAction::triggered, this, &VerseNotesMenu::importFile);

    mark_->setObjectName(u"NoteMark1"_s);
    mark_->hide();
    // The frame's resizes, direction and style changes move the mark; see eventFilter.
    verseFrame.installEventFilter(this);
    caption();
    // Kept, not told: the message waits until an interface language is applied.
    if (storeProblem.kind != NotesFileProblem::Kind::None)
        untold_ = storeProblem;
}

void VerseNotesMenu::writeCaptions(UiLanguage language) {
    // Read before captioned_ is set, so only the first call counts as first.
    const bool first = !captioned_;
    captioned_ = true;
    language_ = language;
    caption();
    if (untold_)
        tellStoreProblem();
    if (first)
        bringBackDraft();
}

void VerseNotesMenu::tellStoreProblem() {
    const QString path = shownPath(untold_->path);
    using Kind = NotesFileProblem::Kind;
    switch (untold_->kind) {
        case Kind::MovedAside:
            tell(tr("%1 was no file of bookmarks and notes (%2). It was moved, as it was, to %3, "
                    "and a new one started.")
                     .arg(path, untold_->detail, shownPath(untold_->movedTo)),
                 true);
            break;
        case Kind::NotKept:
            tell(tr("%1 cannot be used (%2): bookmarks and notes are not kept this time.")
                     .arg(path, untold_->detail),
                 true);
            break;
        case Kind::ReadOnly:
            tell(
                tr("%1 is write-protected: changes to bookmarks and notes are not kept.").arg(path),
                true);
            break;
        case Kind::None:
            break;
    }
    // Told once: later calls find nothing untold.
    untold_.reset();
}

void VerseNotesMenu::caption() {
    writeCaption(*menu_, tr("Notes"));
    bookmark_->setText(tr("Toggle bookmark"));
    note_->setText(tr("Edit note…"));
    list_->setText(tr("Bookmarks and notes…"));
    export_->setText(tr("Export…"));
    import_->setText(tr("Import…"));
    // Rewrites the mark's text in the new language.
    showMark();
}

void VerseNotesMenu::showVerse(qint64 ordinal) {
    // The panes refill on every keystroke; the mark changes only with the verse.
    if (ordinal == ordinal_)
        return;
    ordinal_ = ordinal;
    showMark();
}

std::optional<std::pair<int, int>> VerseNotesMenu::verseShown() const {
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    // Ordinal 0, or one the catalogue does not hold, gives no verse.
    const Surah* surah = catalogue.findByOrdinal(ordinal_);
    if (!surah)
        return std::nullopt;
    return std::pair{surah->number, catalogue.verseNumber(*surah, ordinal_)};
}

void VerseNotesMenu::showMark() {
    const auto verse = verseShown();
    // No store or no verse shown gives no note, which hides the mark and unchecks Toggle bookmark.
    const std::optional<VerseNote> note =
        store_ && verse ? store_->find(verse->first, verse->second, VerseNoteStore::kGlanceLength)
                        : std::nullopt;
    bookmark_->setChecked(note && note->bookmark);
    if (!note) {
        mark_->hide();
        return;
    }
    QStringList parts;
    if (note->bookmark)
        parts.append(tr("★ Bookmarked"));
    if (!note->note.isEmpty())
        parts.append(tr("✎ Note"));
    mark_->setText(parts.join(u"  "_s));
    // A note takes precedence over a bookmark in the spoken name.
    mark_->setAccessibleName(note->note.isEmpty() ? tr("This verse is bookmarked")
                                                  : tr("This verse has a note"));
    // The tooltip shows the note itself; empty for a verse that is only bookmarked.
    mark_->setToolTip(note->note);
    placeMark();
    mark_->show();
    // Raised over the frame's other children.
    mark_->raise();
}

// At the top of the verse's frame, on the side away from its title, on the window's ground: it
// breaks the frame's line as the title does, never drawn across it.
void VerseNotesMenu::placeMark() {
    // The ground is the green skin's, whichever skin is shown.
    mark_->setStyleSheet(u"QLabel { background-color: %1; padding: 0 3px; }"_s.arg(
        Skin(SkinKind::Green).groundColour().name()));
    mark_->adjustSize();
    const int margin = 8;
    const bool rightToLeft = verseFrame_.layoutDirection() == Qt::RightToLeft;
    // Example: a frame 400 wide and a mark 80 wide give x = 400 - 80 - 8 = 312 left to right, and
    // x = 8 right to left.
    const int x = rightToLeft ? margin : verseFrame_.width() - mark_->width() - margin;
    mark_->move(x, 0);
}

bool VerseNotesMenu::eventFilter(QObject* watched, QEvent* event) {
    // A new page theme restyles the window.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange ||
        event->type() == QEvent::StyleChange)
        placeMark();
    // The events go on to the frame; nothing is consumed here.
    return QObject::eventFilter(watched, event);
}

void VerseNotesMenu::tell(const QString& text, bool problem) {
    auto* box = new QMessageBox(problem ? QMessageBox::Warning : QMessageBox::Information,
                                tr("Bookmarks and notes"), text, QMessageBox::Ok, &window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, the box modal to the window; it deletes itself when closed.
    box->open();
}

void VerseNotesMenu::toggleBookmark() {
    const auto verse = verseShown();
    if (!verse) {
        // The checkable action flipped its own check when triggered; showMark sets it back from
        // the store.
        showMark();
        return;
    }
    const std::optional<VerseNote> note = store_->find(verse->first, verse->second);
    // The new state is the opposite of the stored one, not of the action's check, which has
    // already flipped.
    const bool bookmarked = !(note && note->bookmark);
    QString why;
    if (!store_->setBookmark(verse->first, verse->second, bookmarked, &why))
        tell(tr("The bookmark could not be stored:\n%1").arg(why), true);
    else
        announce(window_, bookmarked ? tr("Bookmark added") : tr("Bookmark removed"));
    // Run after a failure too, so the check matches what the store holds.
    showMark();
}

void VerseNotesMenu::editNote() {
    const auto verse = verseShown();
    if (!verse)
        return;
    // A write-protected store could not keep the note, so the editor is not opened.
    if (store_->isReadOnly()) {
        tell(tr("%1 is write-protected: a note cannot be kept, so the editor does not open.")
                 .arg(shownPath(store_->path())),
             true);
        return;
    }
    openEditor(verse->first, verse->second, std::nullopt);
}

void VerseNotesMenu::openEditor(int surah, int verse, const std::optional<QString>& draft) {
    const std::optional<VerseNote> note = store_->find(surah, verse);
    const QString stored = note ? note->note : QString();
    // The editor gets both the stored note and the text to start from; without a draft they are
    // the same.
    editor_ = new NoteEditor(*store_, surah, verse, NotesWindow::reference(surah, verse, language_),
                             stored, draft.value_or(stored), &window_);
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    // Saved or dropped, a draft from the last run has had its answer.
    connect(editor_, &QDialog::finished, this, [this](int result) {
        if (result == QDialog::Accepted)
            announce(window_, tr("Note saved"));
        // The kept draft is removed whether the note was saved or dropped.
        NoteDraft::discard(store_->path());
        showMark();
    });
    editor_->open();
}

void VerseNotesMenu::keepDraft() {
    // Only an editor on screen whose text is unsaved is kept; no reason is asked for if keeping
    // fails.
    if (editor_ && editor_->isVisible() && editor_->isUnsaved())
        NoteDraft{editor_->surah(), editor_->verse(), editor_->text()}.keep(store_->path(),
                                                                            nullptr);
}

// A store that cannot take the note keeps its draft for a start when it can.
void VerseNotesMenu::bringBackDraft() {
    // With no store, or a read-only one, the draft stays on disk for a later start.
    if (!store_ || store_->isReadOnly())
        return;
    const std::optional<NoteDraft> draft = NoteDraft::find(store_->path());
    if (!draft)
        return;
    openEditor(draft->surah, draft->verse, draft->text);
    // openEditor has just set editor_, so the message goes to the new editor.
    editor_->tell(
        tr("Zephyrane ended before this note was saved. Save keeps it; Cancel drops it."));
}

void VerseNotesMenu::openList() {
    // Modal and on the stack: it is gone when this returns.
    NotesWindow window(*store_, verseLists_, language_, &window_);
    connect(&window, &NotesWindow::noteRemoved, this, &VerseNotesMenu::showMark);
    if (window.exec() != QDialog::Accepted || !window.chosen())
        return;
    const auto [surah, verse] = *window.chosen();
    // Surah numbers start at 1, rows at 0: surah 2 is rows()[1].
    goToVerse_(SurahCatalogue::instance().rows()[size_t(surah - 1)], verse);
}

void VerseNotesMenu::exportAll() {
    const QString json = tr("JSON (*.json)"), csv = tr("CSV for spreadsheets (*.csv)");
    QString chosenType = json;
    QString path = QFileDialog::getSaveFileName(&window_, tr("Export bookmarks and notes"),
                                                QDir::home().filePath(u"notes.json"_s),
                                                json + u";;"_s + csv, &chosenType);
    if (path.isEmpty())
        return;
    // A .csv name wins over the filter; the CSV filter counts only without a .json name. Examples:
    // "notes.CSV" with the JSON filter is CSV; "notes.json" with the CSV filter is JSON.
    const bool asCsv = path.endsWith(u".csv"_s, Qt::CaseInsensitive) ||
                       (chosenType == csv && !path.endsWith(u".json"_s, Qt::CaseInsensitive));
    // Only a name with no suffix gets one: "notes" with the CSV filter becomes notes.csv, while
    // "notes.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += asCsv ? u".csv"_s : u".json"_s;
    exportTo(path, asCsv);
}

void VerseNotesMenu::exportTo(const QString& path, bool asCsv) {
    // Read once; the count told below is this list's size.
    const std::vector<VerseNote> notes = store_->all();
    // References in the export are written in the interface language.
    const auto reference = [this](int surah, int verse) {
        return NotesWindow::reference(surah, verse, language_);
    };
    QString why;
    if (!FileSave::save(
            path,
            asCsv ? NoteExchange::toCsv(notes, reference) : NoteExchange::toJson(notes, reference),
            &why)) {
        tell(tr("%1 could not be written: %2").arg(shownPath(path), why), true);
        return;
    }
    tell(tr("Verses with a bookmark or note exported: %1\nFile: %2")
             .arg(notes.size())
             .arg(shownPath(path)),
         false);
}

void VerseNotesMenu::importFile() {
    // Only JSON is offered for import.
    const QString path = QFileDialog::getOpenFileName(&window_, tr("Import bookmarks and notes"),
                                                      QDir::homePath(), tr("JSON (*.json)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(tr("%1 could not be read: %2").arg(shownPath(path), file.errorString()), true);
        return;
    }
    QString why;
    // Null for content that is not an export, with why saying what was wrong.
    const auto notes = NoteExchange::fromJson(file.readAll(), &why);
    if (!notes) {
        tell(tr("%1 is not an export of bookmarks and notes (%2). Nothing was changed.")
                 .arg(shownPath(path), why),
             true);
        return;
    }
    // Null when the store could not take the notes; otherwise how many entries were taken and how
    // many were kept.
    const auto count = store_->merge(*notes, &why);
    if (!count) {
        tell(tr("The notes could not be stored (%1). Nothing was changed.").arg(why), true);
        return;
    }
    // The import may have changed the verse on screen.
    showMark();
    tell(tr("Verses imported: %1\nKept as they were, being as new or newer here: %2")
             .arg(count->taken)
             .arg(count->kept),
         false);
}
