// The window's captions and what a screen reader says of its controls, in the interface
// language in force: written when a language is applied, and again when the translations change.
#include <QEvent>
#include <QMenu>

#include "mainwindow/CopyCommands.h"
#include "mainwindow/HelpMenu.h"
#include "mainwindow/HiddenVerseMode.h"
#include "mainwindow/LanguageMenu.h"
#include "mainwindow/ModeSwitch.h"
#include "mainwindow/PageThemeMenu.h"
#include "mainwindow/PlaceLine.h"
#include "mainwindow/Quran1.h"
#include "mainwindow/ReadingView.h"
#include "mainwindow/RecitationMenu.h"
#include "mainwindow/SearchBar.h"
#include "mainwindow/SimilarVersesCommand.h"
#include "mainwindow/SurahCopyCommand.h"
#include "mainwindow/VerseNotesMenu.h"
#include "mainwindow/VersePanes.h"
#include "mainwindow/VerseScriptMenu.h"
#include "presentation/CaptionWriter.h"

void Quran1::changeEvent(QEvent* event) {
    // Before the start-up step applies a language the window keeps its first captions.
    if (event->type() == QEvent::LanguageChange && languageMenu_ && languageMenu_->occasion())
        writeCaptions();
    QMainWindow::changeEvent(event);
}

void Quran1::writeCaptions() {
    // The start-up step and the reset write a few captions other than the menu's.
    const UiLanguage language = languageMenu_->language();
    const bool startUp = languageMenu_->occasion() == CaptionVariant::StartUp;
    const bool reset = languageMenu_->occasion() == CaptionVariant::Reset;
    setWindowTitle(tr("Zephyrane"));
    placeLine_->writeCaptions(language);
    writeCaption(*File, tr("    <<  File >>   "));
    surahCopy_->writeCaptions();
    writeCaption(*Reset1, tr("Reset"));
    writeCaption(*End1, tr("End"));
    languageMenu_->writeCaptions();
    helpMenu_->writeCaptions();
    modeSwitch_->writeCaptions();
    reading_->writeCaptions(language, startUp);
    copies_->writeCaptions(language, startUp);
    panes_->writeCaptions();
    writeCaption(*Frame1, tr("  A'ia Leg  "));
    writeCaption(*Frame2, tr(" Type Place "));
    writeCaption(*Frame5, reset ? tr("Arabic               The Miasar Explanation", "reset")
                                : tr("Arabic                The Miasar Explanation"));
    writeCaption(*Frame4, reset ? tr("Kurdish                The Easy Explanation", "reset")
                                : tr("Kurdish                  The Easy Explanation"));
    writeCaption(*Frame3, reset ? tr("English        The Noble Qur'an Explanation", "reset")
                                : tr("English     The Noble Qur'an Explanation"));
    describeControls();
    searchBar_->writeCaptions(language);
    notesMenu_->writeCaptions(language);
    similarVerses_->writeCaptions(language);
    hiddenVerse_->writeCaptions(language);
    recitation_->writeCaptions(language);
    themeMenu_->writeCaptions();
    scriptMenu_->writeCaptions();
}

void Quran1::describeControls() {
    searchBar_->describe();
    placeLine_->describe();
    reading_->describe();
    panes_->describe();
}
