// The window's captions and what a screen reader says of its controls, in the interface
// language in force: written when a language is applied, and again when the translations change.
#include <QEvent>
#include <QMenu>
#include <QStatusBar>

#include "CaptionWriter.h"
#include "Quran1.h"
#include "RecordGrid.h"
#include "SurahBox.h"
#include "Surat1.h"
#include "VerseNotesMenu.h"
#include "VerseScriptMenu.h"
#include "WebSites.h"

void Quran1::changeEvent(QEvent* event) {
    // Before the start-up step applies a language the window keeps its first captions.
    if (event->type() == QEvent::LanguageChange && occasion_)
        writeCaptions();
    QMainWindow::changeEvent(event);
}

void Quran1::writeCaptions() {
    // The start-up step and the reset write a few captions other than the menu's.
    const bool startUp = occasion_ == CaptionVariant::StartUp;
    const bool reset = occasion_ == CaptionVariant::Reset;
    setWindowTitle(tr("Zephyrane"));
    showPlace(placeShown_);
    writeCaption(*File, tr("    <<  File >>   "));
    writeCaption(*Surat, tr("Surat(s) Copy"));
    writeCaption(*Copy, tr("Copy   "));
    writeCaption(*CopyA, tr("A'ia Copy"));
    writeCaption(*CopyAA, tr("A'ia Copy + Explanation Arabic"));
    writeCaption(*CopyAE, tr("A'ia Copy + Explanation English"));
    writeCaption(*CopyAK, tr("A'ia Copy + Explanation Kurdish"));
    writeCaption(*Reset1, tr("Reset"));
    writeCaption(*End1, tr("End"));
    writeCaption(*Lang, startUp ? tr("<<Language>>", "start-up") : tr("<<Language>>"));
    writeCaption(*Help1, tr("    << Help >>   "));
    writeCaption(*Command3, tr("About"));
    writeCaption(*Web3, tr(" Visitation "));
    writeCaption(*Command1, tr("Serch"));
    writeCaption(*Command2, tr("The Vire Vozov"));
    writeCaption(*Command14, startUp ? tr("Surat Copy", "start-up") : tr("Surat(s) Copy"));
    writeCaption(*Command4, tr("A'ia Copy"));
    writeCaption(*Command8, tr("A'ia + All"));
    writeCaption(*Command7, tr("A'ia + Arabic "));
    writeCaption(*Command6, tr("A'ia + Kurdish"));
    writeCaption(*Command5, tr("A'ia + English"));
    writeCaption(*Command9, startUp ? tr("Copy Arabic ", "start-up") : tr("Arabic Copy"));
    writeCaption(*Command10, startUp ? tr("Copy Kurdish", "start-up") : tr("Kurdish Copy"));
    writeCaption(*Command11, startUp ? tr("Copy English", "start-up") : tr("English Copy"));
    writeCaption(*Check0, tr("Bold"));
    writeCaption(*Check1, tr("Bold"));
    writeCaption(*Check2, tr("Bold"));
    writeCaption(*Check3, tr("Bold"));
    writeCaption(*Frame1, tr("  A'ia Leg  "));
    writeCaption(*Frame2, tr(" Type Place "));
    writeCaption(*Frame5, reset ? tr("Arabic               The Miasar Explanation", "reset")
                                : tr("Arabic                The Miasar Explanation"));
    writeCaption(*Frame4, reset ? tr("Kurdish                The Easy Explanation", "reset")
                                : tr("Kurdish                  The Easy Explanation"));
    writeCaption(*Frame3, reset ? tr("English        The Noble Qur'an Explanation", "reset")
                                : tr("English     The Noble Qur'an Explanation"));
    writeCaption(*DBGrid1, tr("Leg Zephyrane"));
    writeCaption(*DBGrid2, tr("Zephyrane", "verse grid"));
    writeCaption(*Text8, tr("A'ia"));
    Text6 = tr("Number");
    // The pages' captions are the same in every language.
    writeCaption(*Web1, WebSites::caption(WebSites::kIslamicSiteHost));
    writeCaption(*Web2, WebSites::caption(WebSites::kProgramPageName));
    describeControls();
    captionSearchMenu();
    notesMenu_->writeCaptions(language_);
    captionCopyItems();
    captionViewMenu();
    scriptMenu_->writeCaptions();
}

void Quran1::describeControls() {
    describe(*Text, tr("Search word"),
             tr("Type a word of a verse; the matching verses are listed below, the Up and Down "
                "arrows step through them."));
    describe(*Combo1, tr("Surah"),
             tr("Choose or type the surah to read; its verses are listed below."));
    describe(*Picture1, tr("Count line"),
             tr("How many verses hold the search word, or what another search would find."));
    describe(*statusBar(), tr("Place in the mushaf"),
             tr("The juz, quarter and page of the verse shown."));
    describe(*Adad1, tr("Number of verses"), tr("How many verses the chosen surah has."));
    describe(*Text8, tr("Verses"), tr("The unit of the number beside it."));
    describe(*DBGrid1, tr("Search results"),
             tr("The verses that hold the search word; the arrow keys choose the verse the panes "
                "show."));
    describe(*DBGrid2, tr("Verses of the surah"),
             tr("The verses of the chosen surah; the arrow keys choose the verse the panes show."));
    DBGrid1->nameColumns({tr("Match"), tr("Surah and verse")});
    DBGrid2->nameColumns({tr("Verse"), tr("Surah and verse")});
    describe(*Text4, tr("Verse"), tr("The chosen verse with its surah and number, to read only."));
    describe(*Te1, tr("Arabic explanation"),
             tr("The Miasar explanation of the verse in Arabic, to read only."));
    describe(*TE2, tr("Kurdish explanation"),
             tr("The Easy explanation of the verse in Kurdish, to read only."));
    describe(*TE3, tr("English explanation"),
             tr("The Noble explanation of the verse in English, to read only."));
    describe(*Combo2, tr("Verse font"), tr("The font of the verse pane."));
    describe(*Combo6, tr("Verse font size"), tr("The letter size of the verse pane."));
    describe(*Check0, {}, tr("Bold letters in the verse pane."));
    describe(*Combo3, tr("Arabic explanation font"),
             tr("The font of the Arabic explanation pane."));
    describe(*Combo7, tr("Arabic explanation font size"),
             tr("The letter size of the Arabic explanation pane."));
    describe(*Check1, {}, tr("Bold letters in the Arabic explanation pane."));
    describe(*Combo4, tr("Kurdish explanation font"),
             tr("The font of the Kurdish explanation pane."));
    describe(*Combo8, tr("Kurdish explanation font size"),
             tr("The letter size of the Kurdish explanation pane."));
    describe(*Check3, {}, tr("Bold letters in the Kurdish explanation pane."));
    describe(*Combo5, tr("English explanation font"),
             tr("The font of the English explanation pane."));
    describe(*Combo9, tr("English explanation font size"),
             tr("The letter size of the English explanation pane."));
    describe(*Check2, {}, tr("Bold letters in the English explanation pane."));
}

void Quran1::captionSearchMenu() {
    writeCaption(*searchMenu_, tr("Search"));
    tolerantSearch_->setText(tr("Ignore letter forms and vowels"));
    attachedLetters_->setText(tr("Also find words with attached letters"));
    wordsInAnyOrder_->setText(tr("Find all the words, in any order"));
    const QString inCaptions[] = {tr("Search the verses"), tr("Search the Arabic explanation"),
                                  tr("Search the Kurdish explanation"),
                                  tr("Search the English explanation")};
    for (size_t i = 0; i < searchIn_.size(); ++i)
        searchIn_[i].first->setText(inCaptions[i]);
    const QString scopeCaptions[] = {tr("Search everywhere"), tr("Search in this surah"),
                                     tr("Search in this juz")};
    for (size_t i = 0; i < searchScope_.size(); ++i)
        searchScope_[i].choice->setText(scopeCaptions[i]);
    goToVerse_->setText(tr("Go to Verse…"));
}
