/*
 * Adds Surat(s) Copy to the File menu and acts as the SurahReader of the copy window, passing each
 * of its requests on to the reading view, engine, panes and copy commands held in Reads. The
 * Surat1 window is made on the first call to window(); as surat1_ is a QPointer, a window that was
 * destroyed is made anew on the next call.
 */
#include "mainwindow/SurahCopyCommand.h"

#include <QMenu>
#include <utility>

#include "copying/Surat1.h"
#include "engine/QuranEngine.h"
#include "fonts/FontSubstitutions.h"
#include "mainwindow/CopyCommands.h"
#include "mainwindow/NamedControls.h"
#include "mainwindow/ReadingView.h"
#include "mainwindow/VersePanes.h"
#include "presentation/CaptionWriter.h"

using namespace Qt::StringLiterals;

SurahCopyCommand::SurahCopyCommand(QWidget& window, Reads reads)
    : QObject(&window), owner_(window), reads_(std::move(reads)) {}

void SurahCopyCommand::addToMenu(QMenu& file) {
    Surat = namedItem(&file, u"Surat"_s, tr("Surat(s)  Copy"));
    // On the menu item, which shows it beside its caption.
    Surat->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(Surat, &QAction::triggered, this, &SurahCopyCommand::Surat_Click);
}

void SurahCopyCommand::writeCaptions() {
    writeCaption(*Surat, tr("Surat(s) Copy"));
}

void SurahCopyCommand::Surat_Click() {
    // A copy under way leaves the main window as it is; the command only brings it forward.
    if (!window()->copying())
        reads_.reading.enter();
    // Called either way: it opens the copy or brings an open one forward.
    reads_.reading.openSurahCopy();
}

Surat1* SurahCopyCommand::window() {
    if (!surat1_) {
        surat1_ = new Surat1(&owner_, *this);
        // A new window takes captions only once the main window's are in an interface language.
        if (reads_.captionsWritten())
            surat1_->writeCaptions();
    }
    return surat1_;
}

void SurahCopyCommand::chooseSurah(int index) {
    reads_.reading.chooseSurah(index);
}

void SurahCopyCommand::showSurahVerses(const QString& surahText) {
    reads_.reading.showSurahVerses(surahText);
}

void SurahCopyCommand::stepVerse(int step) {
    reads_.reading.stepVerse(step);
}

void SurahCopyCommand::showVerse(qint64 ordinal) {
    reads_.reading.showVerse(ordinal);
}

qint64 SurahCopyCommand::currentVerseOrdinal() const {
    return reads_.engine.currentVerseOrdinal();
}

CopyStyle SurahCopyCommand::copyStyle() {
    return reads_.copies.copyStyle();
}

QString SurahCopyCommand::verseFontName() const {
    return reads_.panes.verseFontName();
}

QString SurahCopyCommand::scriptFontFamily() const {
    // Uthmani script is copied with the mushaf font; otherwise the name is empty.
    return reads_.engine.showsUthmani() ? kMushafFontFamily.toString() : QString();
}
