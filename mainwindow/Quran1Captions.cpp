// The window's captions and what a screen reader says of its controls, in the interface
// language in force: written when a language is applied, and again when the translations change.
#include <QEvent>
#include <QMenu>
#include <QStatusBar>

#include "CaptionWriter.h"
#include "CopyCommands.h"
#include "HiddenVerseMode.h"
#include "PageThemeMenu.h"
#include "Quran1.h"
#include "ReadingView.h"
#include "RecitationMenu.h"
#include "RecordGrid.h"
#include "SearchBar.h"
#include "SimilarVersesCommand.h"
#include "SurahBox.h"
#include "Surat1.h"
#include "VerseNotesMenu.h"
#include "VersePanes.h"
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
    writeCaption(*Reset1, tr("Reset"));
    writeCaption(*End1, tr("End"));
    writeCaption(*Lang, startUp ? tr("<<Language>>", "start-up") : tr("<<Language>>"));
    writeCaption(*Help1, tr("    << Help >>   "));
    writeCaption(*Command3, tr("About"));
    writeCaption(*Web3, tr(" Visitation "));
    writeCaption(*Command2, tr("The Vire Vozov"));
    reading_->writeCaptions(language_, startUp);
    copies_->writeCaptions(language_, startUp);
    panes_->writeCaptions();
    writeCaption(*Frame1, tr("  A'ia Leg  "));
    writeCaption(*Frame2, tr(" Type Place "));
    writeCaption(*Frame5, reset ? tr("Arabic               The Miasar Explanation", "reset")
                                : tr("Arabic                The Miasar Explanation"));
    writeCaption(*Frame4, reset ? tr("Kurdish                The Easy Explanation", "reset")
                                : tr("Kurdish                  The Easy Explanation"));
    writeCaption(*Frame3, reset ? tr("English        The Noble Qur'an Explanation", "reset")
                                : tr("English     The Noble Qur'an Explanation"));
    // The pages' captions are the same in every language.
    writeCaption(*Web1, WebSites::caption(WebSites::kIslamicSiteHost));
    writeCaption(*Web2, WebSites::caption(WebSites::kProgramPageName));
    describeControls();
    searchBar_->writeCaptions(language_);
    notesMenu_->writeCaptions(language_);
    similarVerses_->writeCaptions(language_);
    hiddenVerse_->writeCaptions(language_);
    recitation_->writeCaptions(language_);
    themeMenu_->writeCaptions();
    scriptMenu_->writeCaptions();
}

const QString& Quran1::Text6() const {
    return searchBar_->countWord();
}

void Quran1::describeControls() {
    searchBar_->describe();
    describe(*statusBar(), tr("Place in the mushaf"),
             tr("The juz, quarter and page of the verse shown."));
    reading_->describe();
    panes_->describe();
}
