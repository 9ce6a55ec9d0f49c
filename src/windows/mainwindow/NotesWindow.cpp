/*
 * Lists every note the store holds in a three-column table and lets the reader filter, open or
 * delete them. Each row keeps its surah and verse in the UserRole data of its first cell, which
 * verseOf reads back, so filtering, going and deleting need no separate index. Return, a double
 * click or Go sets chosen_ and accepts. Delete removes the note from the store first and from the
 * table only when the store agrees, then emits noteRemoved. Rows of the notes file that name no
 * verse are counted and reported in a label below the list.
 */
#include "mainwindow/NotesWindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "corpus/SurahCatalogue.h"
#include "corpus/VerseLists.h"
#include "data/VerseNoteStore.h"
#include "mainwindow/GridAccessible.h"

using namespace Qt::StringLiterals;

namespace {

// The number of words the Opening column shows before it cuts the verse short.
constexpr int kOpeningWords = 6;

// The first words of the verse, enough to know it by.
QString opening(const QString& verse) {
    // Split on spaces, skipping empties: "a  b c d e f g h" gives 8 words, shown as "a b c d e f
    // …"; six words or fewer come back whole, and an empty verse gives an empty string.
    const QStringList words = verse.split(u' ', Qt::SkipEmptyParts);
    if (words.size() <= kOpeningWords)
        return words.join(u' ');
    return words.first(kOpeningWords).join(u' ') + u" …"_s;
}

}  // namespace

QString NotesWindow::reference(int surah, int verse, UiLanguage language) {
    // Surahs are numbered from 1 and the catalogue's rows from 0, so surah 2 is rows()[1]; `surah`
    // must be within the catalogue.
    const Surah& named = SurahCatalogue::instance().rows()[size_t(surah - 1)];
    return u"%1 %2"_s.arg(surahName(named, language)).arg(verse);
}

NotesWindow::NotesWindow(VerseNoteStore& store, const VerseLists& verseLists, UiLanguage language,
                         QWidget* parent)
    : QDialog(parent),
      store_(store),
      verseLists_(verseLists),
      language_(language),
      filter_(new QLineEdit(this)),
      list_(new QTableWidget(0, 3, this)),
      remove_(new QPushButton(tr("Delete"), this)),
      unlisted_(new QLabel(this)) {
    setObjectName(u"NotesWindow"_s);
    setWindowTitle(tr("Bookmarks and notes"));
    resize(720, 420);

    filter_->setObjectName(u"NotesFilter"_s);
    filter_->setPlaceholderText(tr("Filter"));
    filter_->setAccessibleName(tr("Filter the notes"));
    filter_->setClearButtonEnabled(true);
    // The filter reports its keys to eventFilter, which takes Return, Enter, Up and Down.
    filter_->installEventFilter(this);
    connect(filter_, &QLineEdit::textChanged, this, &NotesWindow::filter);

    list_->setObjectName(u"NotesList"_s);
    list_->setAccessibleName(tr("Bookmarks and notes"));
    list_->setHorizontalHeaderLabels({tr("Verse"), tr("Opening"), tr("Note")});
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table rather than stepping through its cells.
    list_->setTabKeyNavigation(false);
    list_->setWordWrap(false);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    // The list also reports its keys to eventFilter, so Return in the list opens the verse too.
    list_->installEventFilter(this);
    sayCurrentCellOnFocus(list_);
    connect(list_, &QTableWidget::cellDoubleClicked, this, &NotesWindow::goToCurrent);
    // A widget shortcut fires only while the list has the focus, so Delete in the filter still
    // deletes a typed letter.
    connect(new QShortcut(QKeySequence::Delete, list_, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &NotesWindow::removeCurrent);

    remove_->setObjectName(u"NotesDelete"_s);
    remove_->setAccessibleName(tr("Delete the chosen note"));
    connect(remove_, &QPushButton::clicked, this, &NotesWindow::removeCurrent);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* go = buttons->addButton(tr("Go to verse"), QDialogButtonBox::AcceptRole);
    go->setObjectName(u"NotesGo"_s);
    go->setAutoDefault(false);
    buttons->addButton(remove_, QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(buttons, &QDialogButtonBox::accepted, this, &NotesWindow::goToCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* label = new QLabel(tr("&Filter:"), this);
    label->setBuddy(filter_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(filter_);
    layout->addWidget(list_);
    unlisted_->setObjectName(u"NotesUnlisted"_s);
    unlisted_->setWordWrap(true);
    layout->addWidget(unlisted_);
    layout->addWidget(buttons);
    // The table is filled once, when the window opens; removeCurrent later takes rows out without
    // filling again.
    fill();
}

void NotesWindow::fill() {
    int leftOut = 0;
    // The notes come shortened to kGlanceLength, which is why filter asks the store to search the
    // full text; leftOut receives the count of rows naming no verse.
    const std::vector<VerseNote> notes = store_.all(&leftOut, VerseNoteStore::kGlanceLength);
    unlisted_->setText(
        tr("%n rows of the notes file name no verse of the Quran: they are not "
           "listed, and stay in the file as they are.",
           nullptr, leftOut));
    // %n picks the plural form; the label is hidden when no row was left out.
    unlisted_->setVisible(leftOut > 0);
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    list_->setRowCount(int(notes.size()));
    for (int row = 0; row < int(notes.size()); ++row) {
        const VerseNote& note = notes[size_t(row)];
        // The verse's running number across the whole Quran is what looks its text up in List1.
        const qint64 ordinal =
            catalogue.verseOrdinal(catalogue.rows()[size_t(note.surah - 1)], note.verse);
        const QString mark = note.bookmark ? u"★ "_s : QString();
        auto* where = new QTableWidgetItem(mark + reference(note.surah, note.verse, language_));
        where->setData(Qt::UserRole, QVariant::fromValue(std::pair{note.surah, note.verse}));
        list_->setItem(row, 0, where);
        list_->setItem(
            row, 1, new QTableWidgetItem(opening(VerseLists::entry(verseLists_.List1, ordinal))));
        // simplified puts the note on one line in its cell; the tool tip keeps it as written, and
        // the filter searches both.
        auto* text = new QTableWidgetItem(note.note.simplified());
        text->setToolTip(note.note);
        list_->setItem(row, 2, text);
    }
    list_->resizeColumnToContents(0);
    list_->setColumnWidth(1, 260);
    // Running the current filter again hides rows and picks the current row as for typed text.
    filter(filter_->text());
}

void NotesWindow::filter(const QString& typed) {
    const QString wanted = typed.trimmed();
    // A long note is listed by its beginning; the store looks through all of it.
    const std::vector<std::pair<int, int>> inNotes =
        wanted.isEmpty() ? std::vector<std::pair<int, int>>() : store_.versesWhoseNoteHolds(wanted);
    int first = -1;
    for (int row = 0; row < list_->rowCount(); ++row) {
        // A row shows when the filter is empty, when the store found the text in its note, or when
        // any cell's text or tool tip holds it, case ignored; the column loop stops at the first
        // match.
        bool shown = wanted.isEmpty() || std::ranges::find(inNotes, verseOf(row)) != inNotes.end();
        for (int column = 0; column < list_->columnCount() && !shown; ++column)
            shown = list_->item(row, column)->text().contains(wanted, Qt::CaseInsensitive) ||
                    list_->item(row, column)->toolTip().contains(wanted, Qt::CaseInsensitive);
        list_->setRowHidden(row, !shown);
        if (shown && first < 0)
            first = row;
    }
    // Enter in the filter goes to the first verse still listed.
    if (list_->currentRow() < 0 || list_->isRowHidden(list_->currentRow()))
        list_->setCurrentCell(first, 0);
    // Delete is enabled only while some row is listed.
    remove_->setEnabled(first >= 0);
}

std::pair<int, int> NotesWindow::verseOf(int row) const {
    return list_->item(row, 0)->data(Qt::UserRole).value<std::pair<int, int>>();
}

void NotesWindow::goToCurrent() {
    const int row = list_->currentRow();
    // A current row hidden by the filter counts as no choice.
    if (row < 0 || list_->isRowHidden(row))
        return;
    chosen_ = verseOf(row);
    accept();
}

void NotesWindow::removeCurrent() {
    const int row = list_->currentRow();
    if (row < 0 || list_->isRowHidden(row))
        return;
    const auto [surah, verse] = verseOf(row);
    QString why;
    // The store is asked first; on failure the row stays listed and the reader is told why.
    if (!store_.remove(surah, verse, &why)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The note could not be deleted:\n%1").arg(why));
        return;
    }
    list_->removeRow(row);
    // Filtering again after the row goes picks a new current row and updates the Delete button.
    filter(filter_->text());
    // Others holding note marks are told a note is gone.
    emit noteRemoved();
}

bool NotesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return or Enter from the filter or the list goes to the current verse; returning true
        // keeps the key from the dialog's own handling.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            goToCurrent();
            return true;
        }
        // Up and Down in the filter move through the list, as in the search box.
        if (watched == filter_ && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            // The same key event is passed to the list, which moves its current row as if it had
            // been pressed there.
            QCoreApplication::sendEvent(list_, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
