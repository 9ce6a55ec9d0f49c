/*
 * Runs the reading side of the grids' frame: the surah box, the verse count and its unit, the
 * surah copy button, the ornament and the verse grid, with two zero-size labels that hold the
 * surah position. Every event that changes the verse in view arms Timer6 with one millisecond, and
 * its tick calls showCurrentVerse. In reading mode that hands the engine's reading view to
 * showPanes and announces the verse. The constructor must come first, then addGrid, and only then
 * bindToSettingsRow, writeCaptions or describe, because these use the grid and labels that addGrid
 * creates.
 */
#include "mainwindow/ReadingView.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>

#include "copying/Surat1.h"
#include "corpus/SurahCatalogue.h"
#include "data/RecordSource.h"
#include "data/SettingsRow.h"
#include "data/SettingsStore.h"
#include "database/Schema.h"
#include "mainwindow/GoToVerseDialog.h"
#include "mainwindow/NamedControls.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SurahBox.h"
#include "presentation/Announcement.h"
#include "presentation/CaptionWriter.h"
#include "presentation/Ornament.h"

using namespace Qt::StringLiterals;

ReadingView::ReadingView(QMainWindow& window, QWidget& frame, const Reads& reads, Tells tells)
    : QObject(&window), window_(window), reads_(reads), tells_(std::move(tells)) {
    box_ = namedControl<SurahBox>(&frame, u"Combo1"_s, {8, 50, 249, 28});
    box_->hide();
    verseCount_ = namedControl<QLineEdit>(&frame, u"Adad1"_s, {8, 82, 50, 24});
    verseCount_->setReadOnly(true);
    // Stays "0" until chosen finds the surah and writes its verse count.
    verseCount_->setText(u"0"_s);
    verseUnit_ = namedControl<QLineEdit>(&frame, u"Text8"_s, {62, 82, 70, 24});
    verseUnit_->setReadOnly(true);
    verseUnit_->setAlignment(Qt::AlignCenter);
    verseUnit_->setText(tr(" أيـــة "));
    // Only the unit of the verse count beside it.
    verseUnit_->setFocusPolicy(Qt::NoFocus);
    copyButton_ = namedButton(&frame, u"Command14"_s, tr("نسخ سورة"), {136, 82, 121, 24});
    ornament_ = namedControl<Ornament>(&frame, u"List2"_s, {8, 110, 249, 20});
    ornament_->setAlignment(Qt::AlignCenter);
    ornament_->setText(u"﴾ ❁ ﴿"_s);
    // These four start hidden, and the box is hidden above; none is shown here.
    for (QWidget* widget : {static_cast<QWidget*>(verseCount_), static_cast<QWidget*>(verseUnit_),
                            static_cast<QWidget*>(copyButton_), static_cast<QWidget*>(ornament_)})
        widget->hide();

    Timer6.setParent(this);
    Timer6.setObjectName(u"Timer6"_s);
    connect(&Timer6, &QTimer::timeout, this, &ReadingView::showCurrentVerse);
    connect(copyButton_, &QPushButton::clicked, this, &ReadingView::openSurahCopy);
    connect(box_, &SurahBox::surahChanged, this, &ReadingView::chosen);
    // When the verse storage recovers, the current verse is shown again.
    connect(&reads_.verses.health(), &StorageHealth::storageRecovered, this,
            [this] { Timer6.arm(1); });
}

void ReadingView::addGrid(QWidget& frame, QWidget& edge) {
    grid_ = new RecordGrid(&reads_.verses, {schema::kGridText, schema::kSearched}, &frame);
    grid_->setObjectName(u"DBGrid2"_s);
    // A click or a move in the grid only arms the timer, so the panes follow the current row once
    // the grid's event is over.
    connect(grid_, &RecordGrid::rowClicked, this, [this] { Timer6.arm(1); });
    connect(grid_, &RecordGrid::cellMoved, this, [this] { Timer6.arm(1); });
    // The stored surah position, at the window's edge where nobody sees it.
    storedPosition_ = namedControl<QLabel>(&edge, u"Label1"_s, {0, 0, 0, 0});
    chosenPosition_ = namedControl<QLabel>(&edge, u"Label3"_s, {0, 0, 0, 0});
    storedPosition_->hide();
    chosenPosition_->hide();
}

std::vector<QWidget*> ReadingView::controls() const {
    return {box_, verseCount_, verseUnit_, ornament_, copyButton_, grid_};
}

void ReadingView::bindToSettingsRow() {
    storedPosition_->setText(reads_.row.read(settings::kSurahPosition));
    chosenPosition_->setText(reads_.row.read(settings::kSurahPosition));
    // Reading resumes where it stopped, this run or a later one.
    connect(&reads_.verses, &RecordSource::currentChanged, this, [this] {
        // Nothing is written when the engine has no verse to remember.
        if (const std::optional<QString> verse = reads_.engine.verseToRemember())
            reads_.store.write(settings::kLastVerse, *verse);
    });
}

void ReadingView::chosen() {
    // The refresh's millisecond counts from the choice: the timer cannot fire before this
    // procedure returns, so arming it first changes nothing else.
    Timer6.arm(1);
    // The box index is stored as text: index 1 is stored as "1", both in the settings row and as
    // the last surah in the store.
    const QString position = QString::number(box_->currentIndex());
    chosenPosition_->setText(position);
    reads_.row.write(settings::kSurahPosition, position);
    // When the engine finds no surah for the box's text, the verse count keeps its old value.
    if (const Surah* surah = reads_.engine.chooseSurah(box_->currentText()))
        verseCount_->setText(QString::number(surah->verseCount));
    reads_.store.write(settings::kLastSurah, position);
}

void ReadingView::showCurrentVerse() {
    Timer6.arm(0);
    // In search mode the panes show the search match; the surah's verse waits for reading.
    if (reads_.engine.mode() != MainWindowMode::Reading)
        return;
    tells_.showPanes(reads_.engine.readingShown());
    // The verse reached is said wherever the focus is.
    announce(window_, reads_.engine.verseShownName(language_));
}

void ReadingView::selectSurahPosition(const QString& stored) {
    // When the engine finds no valid position for the text among the box's entries, the selection
    // stays as it was.
    if (const std::optional<int> position = QuranEngine::surahPosition(stored, box_->count()))
        box_->setCurrentIndex(*position);
}

void ReadingView::enter() {
    // Read before the surah is chosen: its first verse becomes current, and is remembered.
    const QString verse = reads_.store.read(settings::kLastVerse);
    // The position chosen this run is selected first. The stored last surah then replaces it
    // whenever it is valid.
    selectSurahPosition(chosenPosition_->text());
    tells_.intoReadingMode();
    selectSurahPosition(reads_.store.read(settings::kLastSurah));
    // An index of -1 means nothing is selected, and then no verse is resumed. The index is used
    // directly as a row of the surah catalogue.
    if (const int chosen = box_->currentIndex(); chosen >= 0)
        reads_.engine.resumeVerse(SurahCatalogue::instance().rows()[std::size_t(chosen)], verse);
    Timer6.arm(1);
    tells_.surahCopyWindow().clearHiddenLabel();
}

void ReadingView::openSurahCopy() {
    // On the surah of the verse in the panes.
    tells_.surahCopyWindow().open(reads_.engine.surahShown());
}

void ReadingView::chooseSurah(int index) {
    box_->setCurrentIndex(index);
}

void ReadingView::showSurahVerses(const QString& surahText) {
    reads_.engine.listVerses(surahText);
    Timer6.arm(1);
}

void ReadingView::stepVerse(int step) {
    reads_.engine.stepVerse(step);
    Timer6.arm(1);
}

// An ordinal that belongs to no surah changes nothing.
void ReadingView::showVerse(qint64 ordinal) {
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    if (const Surah* surah = catalogue.findByOrdinal(ordinal)) {
        reads_.engine.goToVerse(*surah, catalogue.verseNumber(*surah, ordinal));
        Timer6.arm(1);
    }
}

void ReadingView::askForVerse() {
    GoToVerseDialog ask(reads_.engine, &window_);
    // The dialog is modal; when it is cancelled, nothing changes.
    if (ask.exec() == QDialog::Accepted)
        goToVerse(*ask.surah(), ask.verse());
}

void ReadingView::goToVerse(const Surah& surah, int verse) {
    // Entering first selects the stored surah and arms the timer; the surah asked for then
    // replaces it.
    if (reads_.engine.mode() != MainWindowMode::Reading)
        enter();
    // The box lists the surahs in order, so surah 2 is at index 1.
    box_->setCurrentIndex(surah.number - 1);
    const bool pastTheEnd = reads_.engine.goToVerse(surah, verse);
    Timer6.arm(1);
    // The next Down goes on to the next verse.
    grid_->setFocus();
    if (pastTheEnd) {
        // The note opens without blocking and deletes itself when closed. For a surah of 7 verses,
        // "%n" reads "7".
        auto* note = new QMessageBox(
            QMessageBox::Information, tr("Go to Verse…"),
            tr("%1 has %n verses; its last verse is shown.", nullptr, surah.verseCount)
                .arg(surahName(surah, language_)),
            QMessageBox::Ok, &window_);
        note->setAttribute(Qt::WA_DeleteOnClose);
        note->open();
    }
}

void ReadingView::writeCaptions(UiLanguage language, bool startUp) {
    language_ = language;
    writeCaption(*copyButton_, startUp ? tr("Surat Copy", "start-up") : tr("Surat(s) Copy"));
    writeCaption(*grid_, tr("Zephyrane", "verse grid"));
    writeCaption(*verseUnit_, tr("A'ia"));
}

void ReadingView::describe() {
    ::describe(*box_, tr("Surah"),
               tr("Choose or type the surah to read; its verses are listed below."));
    ::describe(*verseCount_, tr("Number of verses"), tr("How many verses the chosen surah has."));
    ::describe(*verseUnit_, tr("Verses"), tr("The unit of the number beside it."));
    ::describe(*grid_, tr("Verses of the surah"),
               tr("The verses of the chosen surah; the arrow keys choose the verse the panes "
                  "show."));
    // The names follow the order of the two columns the grid was given in addGrid.
    grid_->nameColumns({tr("Verse"), tr("Surah and verse")});
}
