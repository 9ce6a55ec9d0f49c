// Surah reading: the surah box, the switch to reading mode and the surah copy command.
#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "Announcement.h"
#include "CopyCommands.h"
#include "GoToVerseDialog.h"
#include "Quran1.h"
#include "RecordGrid.h"
#include "RecordSource.h"
#include "Schema.h"
#include "SearchBar.h"
#include "SettingsRow.h"
#include "SettingsStore.h"
#include "StorageNotice.h"
#include "SurahBox.h"
#include "SurahCatalogue.h"
#include "Surat1.h"
#include "VersePanes.h"

using namespace Qt::StringLiterals;

void Quran1::watchVerseReads() {
    using Subject = StorageNotice::Subject;
    new StorageNotice(sources.Data3->health(), Subject::Verses, schema::kVerseDatabaseFile,
                      *sources.Data2, this);
    new StorageNotice(sources.Data1->health(), Subject::Verses, schema::kSearchDatabaseFile,
                      *sources.Data2, this);
}

void Quran1::setMode(MainWindowMode mode) {
    engine_.setMode(mode);
    const bool search = mode == MainWindowMode::Search;
    const std::vector<QWidget*> searching = {searchBar_->box(), searchBar_->grid()};
    const std::vector<QWidget*> reading = reading_->controls();
    for (QWidget* shown : search ? searching : reading)
        shown->show();
    // The focus in a control about to be hidden goes to its counterpart, not on through the
    // window to a pane: a screen reader follows it.
    const QWidget* focused = QApplication::focusWidget();
    const std::pair<QWidget*, QWidget*> counterparts[] = {{searchBar_->box(), reading_->box()},
                                                          {searchBar_->grid(), reading_->grid()}};
    for (const auto& [inSearch, inReading] : counterparts) {
        const QWidget* leaving = search ? inReading : inSearch;
        if (focused && (focused == leaving || leaving->isAncestorOf(focused)))
            (search ? inSearch : inReading)->setFocus();
    }
    for (QWidget* hidden : search ? reading : searching)
        hidden->hide();
    searchBar_->button()->setEnabled(!search);
    Command2->setEnabled(search);
}

void Quran1::Command2_Click() {
    reading_->enter();
}

void Quran1::Command14_Click() {
    reading_->openSurahCopy();
}

void Quran1::Surat_Click() {
    // A copy under way leaves the main window as it is; the command only brings it forward.
    if (!surat1()->copying())
        Command2_Click();
    Command14_Click();
}

Surat1* Quran1::surat1() {
    if (!surat1_) {
        surat1_ = new Surat1(this, *this);
        if (occasion_)
            surat1_->writeCaptions();
    }
    return surat1_;
}

void Quran1::chooseSurah(int index) {
    reading_->chooseSurah(index);
}

void Quran1::showSurahVerses(const QString& surahText) {
    reading_->showSurahVerses(surahText);
}

void Quran1::stepVerse(int step) {
    reading_->stepVerse(step);
}

void Quran1::showVerse(qint64 ordinal) {
    reading_->showVerse(ordinal);
}

qint64 Quran1::currentVerseOrdinal() const {
    return engine_.currentVerseOrdinal();
}

CopyStyle Quran1::copyStyle() {
    return copies_->copyStyle();
}

QString Quran1::verseFontName() const {
    return panes_->verseFontName();
}

void Quran1::goToVerse(const Surah& surah, int verse) {
    reading_->goToVerse(surah, verse);
}
