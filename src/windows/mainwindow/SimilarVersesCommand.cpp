/*
 * Puts a Similar verses item at the end of the View menu and a count label in the window's status
 * bar. showVerse stores the verse's ordinal, enables the item only when that ordinal is positive,
 * and refreshes the count. openList runs SimilarVersesWindow modally. When a verse is accepted, it
 * turns the chosen ordinal into a surah and verse number and passes them to goToVerse_.
 * writeCaptions records the language that the dialog and the announcement use.
 */
#include "mainwindow/SimilarVersesCommand.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

#include "corpus/SurahCatalogue.h"
#include "mainwindow/SimilarVersesWindow.h"
#include "presentation/Announcement.h"
#include "presentation/CaptionWriter.h"

using namespace Qt::StringLiterals;

SimilarVersesCommand::SimilarVersesCommand(QMainWindow& window, QMenu& viewMenu,
                                           const QWidget& versePane, SimilarVerses similar,
                                           const VerseLists& verseLists, GoToVerse goToVerse)
    : QObject(&window),
      window_(window),
      versePane_(versePane),
      similar_(std::move(similar)),
      verseLists_(verseLists),
      goToVerse_(std::move(goToVerse)),
      open_(nullptr),
      count_(new QLabel(&window)) {
    viewMenu.addSeparator();
    // The item is added with no text; the writeCaptions call at the end of the constructor gives
    // it its caption.
    open_ = viewMenu.addAction(QString());
    open_->setObjectName(u"SimilarVerses"_s);
    open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // It stays off until showVerse receives a positive ordinal.
    open_->setEnabled(false);
    connect(open_, &QAction::triggered, this, &SimilarVersesCommand::openList);
    count_->setObjectName(u"SimilarCount"_s);
    window.statusBar()->addWidget(count_);
    writeCaptions(language_);
}

void SimilarVersesCommand::showVerse(qint64 ordinal) {
    ordinal_ = ordinal;
    open_->setEnabled(ordinal > 0);
    showCount();
}

void SimilarVersesCommand::writeCaptions(UiLanguage language) {
    language_ = language;
    open_->setText(tr("Similar verses…"));
    describe(*count_, tr("Similar verses"), tr("How many verses are like the verse shown."));
    showCount();
}

void SimilarVersesCommand::showCount() {
    // The count is asked of similar_ afresh on each call and is never cached.
    const std::size_t count = similar_.of(ordinal_).size();
    // A verse like no other has nothing to count: "0 similar verses" would be noise.
    if (count == 0) {
        count_->clear();
        return;
    }
    // Apart from the place line before it.
    count_->setText(u"· "_s + (count == 1 ? tr("1 similar verse")
                                          : tr("%n similar verses", nullptr, int(count))));
}

void SimilarVersesCommand::openList() {
    if (ordinal_ <= 0)
        return;
    const std::vector<SimilarVerse>& similar = similar_.of(ordinal_);
    // An empty list is announced rather than opened as an empty dialog.
    if (similar.empty()) {
        announce(
            window_,
            tr("No verse is like %1").arg(SimilarVersesWindow::reference(ordinal_, language_)));
        return;
    }
    SimilarVersesWindow list(ordinal_, similar, verseLists_, versePane_.font(), language_,
                             &window_);
    // A closed dialog, or one accepted with no row chosen, changes nothing.
    if (list.exec() != QDialog::Accepted || !list.chosen())
        return;
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    // An ordinal that matches no surah is dropped without a word.
    if (const Surah* surah = catalogue.findByOrdinal(*list.chosen()))
        goToVerse_(*surah, catalogue.verseNumber(*surah, *list.chosen()));
}
