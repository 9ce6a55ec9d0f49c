// Surah reading: the surah box, the switch to reading mode and the surah copy command.
#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "Announcement.h"
#include "GoToVerseDialog.h"
#include "Quran1.h"
#include "RecordGrid.h"
#include "RecordSource.h"
#include "Schema.h"
#include "SettingsRow.h"
#include "SettingsStore.h"
#include "StorageNotice.h"
#include "SurahBox.h"
#include "SurahCatalogue.h"
#include "Surat1.h"

using namespace Qt::StringLiterals;

void Quran1::Combo1_Click() {
    // The refresh's millisecond counts from the choice: the timer cannot fire before this
    // procedure returns, so arming it first changes nothing else.
    Timer6.arm(1);
    const QString position = QString::number(Combo1->currentIndex());
    Label3->setText(position);
    sources.Data2->write(settings::kSurahPosition, position);
    if (const Surah* surah = engine_.chooseSurah(Combo1->currentText()))
        Adad1->setText(QString::number(surah->verseCount));
    sources.store->write(settings::kLastSurah, position);
}

void Quran1::Timer6_Timer() {
    Timer6.arm(0);
    // In search mode the panes show the search match; the surah's verse waits for reading.
    if (engine_.mode() != MainWindowMode::Reading)
        return;
    Text4->setExtraSelections({});  // the search match's marks
    if (std::optional<PaneTexts> texts = engine_.readingPanes())
        fillPanes(*texts);
    // The verse reached is said wherever the focus is.
    announce(*this, engine_.verseShownName(language_));
}

void Quran1::watchVerseReads() {
    using Subject = StorageNotice::Subject;
    new StorageNotice(sources.Data3->health(), Subject::Verses, schema::kVerseDatabaseFile,
                      *sources.Data2, this);
    new StorageNotice(sources.Data1->health(), Subject::Verses, schema::kSearchDatabaseFile,
                      *sources.Data2, this);
    connect(&sources.Data3->health(), &StorageHealth::storageRecovered, this,
            [this] { Timer6.arm(1); });
    connect(&sources.Data1->health(), &StorageHealth::storageRecovered, this, [this] {
        if (engine_.mode() == MainWindowMode::Search)
            Timer1.arm(1);
    });
    // A search that waited for what it looks through to be read shows as a keystroke's does.
    connect(sources.Data1, &RecordSource::refreshedLate, this, [this] {
        if (matchAtStart_)
            engine_.resumeMatch(*std::exchange(matchAtStart_, std::nullopt));
        if (engine_.mode() != MainWindowMode::Search)
            return;
        engine_.takeMatchSurah();
        showSearchResult();
        Timer11.arm(intervals.countLine);
    });
}

void Quran1::selectSurahPosition(const QString& stored) {
    if (const std::optional<int> position = QuranEngine::surahPosition(stored, Combo1->count()))
        Combo1->setCurrentIndex(*position);
}

void Quran1::setMode(MainWindowMode mode) {
    engine_.setMode(mode);
    const bool search = mode == MainWindowMode::Search;
    const std::vector<QWidget*> searching = {Text, DBGrid1};
    const std::vector<QWidget*> reading = {Combo1, Adad1, Text8, List2, Command14, DBGrid2};
    for (QWidget* shown : search ? searching : reading)
        shown->show();
    // The focus in a control about to be hidden goes to its counterpart, not on through the
    // window to a pane: a screen reader follows it.
    const QWidget* focused = QApplication::focusWidget();
    const std::pair<QWidget*, QWidget*> counterparts[] = {{Text, Combo1}, {DBGrid1, DBGrid2}};
    for (const auto& [inSearch, inReading] : counterparts) {
        const QWidget* leaving = search ? inReading : inSearch;
        if (focused && (focused == leaving || leaving->isAncestorOf(focused)))
            (search ? inSearch : inReading)->setFocus();
    }
    for (QWidget* hidden : search ? reading : searching)
        hidden->hide();
    Command1->setEnabled(!search);
    Command2->setEnabled(search);
}

void Quran1::Command2_Click() {
    // Read before the surah is chosen: its first verse becomes current, and is remembered.
    const QString verse = sources.store->read(settings::kLastVerse);
    selectSurahPosition(Label3->text());
    setMode(MainWindowMode::Reading);
    selectSurahPosition(sources.store->read(settings::kLastSurah));
    if (const int chosen = Combo1->currentIndex(); chosen >= 0)
        engine_.resumeVerse(SurahCatalogue::instance().rows()[std::size_t(chosen)], verse);
    Timer6.arm(1);
    surat1()->clearHiddenLabel();
}

void Quran1::Command14_Click() {
    // On the surah of the verse in the panes.
    surat1()->open(engine_.surahShown());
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
    Combo1->setCurrentIndex(index);
}

void Quran1::showSurahVerses(const QString& surahText) {
    engine_.listVerses(surahText);
    Timer6.arm(1);
}

void Quran1::stepVerse(int step) {
    engine_.stepVerse(step);
    Timer6.arm(1);
}

void Quran1::showVerse(qint64 ordinal) {
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    if (const Surah* surah = catalogue.findByOrdinal(ordinal)) {
        engine_.goToVerse(*surah, catalogue.verseNumber(*surah, ordinal));
        Timer6.arm(1);
    }
}

qint64 Quran1::currentVerseOrdinal() const {
    return engine_.currentVerseOrdinal();
}

QString Quran1::verseFontName() const {
    return Combo2->currentText();
}

void Quran1::GoToVerse_Click() {
    GoToVerseDialog ask(engine_, this);
    if (ask.exec() == QDialog::Accepted)
        goToVerse(*ask.surah(), ask.verse());
}

void Quran1::goToVerse(const Surah& surah, int verse) {
    if (engine_.mode() != MainWindowMode::Reading)
        Command2_Click();
    Combo1->setCurrentIndex(surah.number - 1);
    const bool pastTheEnd = engine_.goToVerse(surah, verse);
    Timer6.arm(1);
    // The next Down goes on to the next verse.
    DBGrid2->setFocus();
    if (pastTheEnd) {
        auto* note = new QMessageBox(QMessageBox::Information, tr("Go to Verse…"),
                                     tr("%1 has %2 verses; its last verse is shown.")
                                         .arg(surahName(surah, language_))
                                         .arg(surah.verseCount),
                                     QMessageBox::Ok, this);
        note->setAttribute(Qt::WA_DeleteOnClose);
        note->open();
    }
}
