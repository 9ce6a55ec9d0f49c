#pragma once

// The main window assembles its components; each owns its controls, its captions and its
// timers, and keeps the specified control names as object names, which tests and the
// accessibility code look up. Who tells whom what:
//
//   QuranEngine    the search and reading decisions; answers each event with one value:
//                  PanesShown (searchShown, matchShown, readingShown), CountShown, MatchReached.
//   SearchBar      Text, Command1, Picture1 with Text3 and the hint, DBGrid1, the Search menu,
//                  Timer1 (the match shown) and Timer11 (the count line). Tells the window
//                  showPanes(PanesShown), backToSearch() and goToVerse(); the window calls
//                  bindToSettingsRow, searchStoredWord (start-up), showMatchSoon, showCountSoon,
//                  focusBox, writeCaptions and describe.
//   ReadingView    Combo1, Adad1, Text8, Command14, List2, DBGrid2, Label1 and Label3, Timer6
//                  (the verse shown). Tells showPanes(PanesShown) and intoReadingMode(), asks
//                  for the surah copy window; the window calls enter (Command2), openSurahCopy
//                  (Command14), goToVerse, askForVerse and, for the surah copy window,
//                  chooseSurah, showSurahVerses, stepVerse and showVerse.
//   VersePanes     Text4, Te1, TE2, TE3 with Combo2-Combo9 and Check0-Check3, Timer2 (styles)
//                  and Timer5 (text directions). Shown a PanesShown; tells verseShown(ordinal,
//                  place), which the window passes to the place line and the verse's menus; gives
//                  the copies the texts it shows.
//   CopyCommands   Command4-Command11, the Copy menu, Copy Options, Save Verse as Picture;
//                  reads the panes' texts and the engine's name of the verse in them.
//   PageThemeMenu  the View menu; tells themeChanged(), and the window repaints the panes.
//   VerseNotesMenu the Notes menu; told showVerse(ordinal), tells goToVerse(surah, verse).
//   SimilarVersesCommand, HiddenVerseMode (in the View menu), RecitationMenu: told
//                  showVerse(ordinal); the first and the last tell goToVerse(surah, verse).
//   LanguageMenu   the Language menu (Ar, En, Ku); stores the reader's choice, tells
//                  captionsDue() once a language is in force and chosen() once it is stored.
//   HelpMenu       the Help menu: About and the home pages.
//   PlaceLine      the status bar (Place1): where the verse shown lies in the mushaf.
//   ModeSwitch     Command2 and the mode: which of the search's and the reading's controls show;
//                  told setMode by backToSearch() and intoReadingMode().
//   SurahCopyCommand  File, Surat and its window Surat1, which it answers as the surah reading.
//   VerseScriptMenu   View, Verse script: the verse lists, the verse grid, the pane's font, the
//                  marks and the copies without vowels in the script chosen.
//   Quran1         Frame1-Frame5, the File menu (Reset1, End1), Timer3 (the start-up
//                  step), the captions on a language change and the Tab round.

#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <array>

#include "corpus/VerseLists.h"
#include "engine/QuranEngine.h"
#include "mainwindow/MainWindowSources.h"
#include "mainwindow/TabRound.h"
#include "platform/PunctualTimer.h"
#include "presentation/Skin.h"

class ClientArea;
class CopyCommands;
class HelpMenu;
class HiddenVerseMode;
class LanguageMenu;
class ModeSwitch;
class PageThemeMenu;
class PlaceLine;
class ReadingView;
class RecitationMenu;
class SearchBar;
class SimilarVersesCommand;
class SurahCopyCommand;
class SurahReader;
class Surat1;
class VerseNotesMenu;
class VersePanes;
class VerseScriptMenu;
struct Surah;

// The working window: search, surah reading, the four panes, copy commands and pane styles, as
// the components above. Handlers are named after the control and event they serve.
class Quran1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit Quran1(const Quran1Sources& sources, const Quran1Intervals& intervals = {},
                    QWidget* parent = nullptr);
    ~Quran1() override;

    MainWindowMode mode() const { return engine_.mode(); }
    // The search and reading decisions behind the controls.
    const QuranEngine& engine() const { return engine_; }
    // The surah copy window, created hidden on first reference.
    Surat1* surat1();

    // What the surah copy window asks of the surah reading.
    SurahReader& surahReading();
    // The copies of the verse in the panes, and the verse as a picture.
    CopyCommands& copies() { return *copies_; }

    // Handlers that tests run by name.
    void Command2_Click();   // the reading button: into reading mode
    void Command14_Click();  // the surah copy button: opens the surah copy window

    // Reading mode on `surah`, chosen as the reader would, with verse `verse` shown (its last
    // verse when it has fewer).
    void goToVerse(const Surah& surah, int verse);

    // The count word of the interface language, a hidden field that is only a variable.
    const QString& Text6() const;

    // Hidden fields bound to the settings row.
    QString Text2() const;   // the interface language name
    QString Text13() const;  // bold flag of the English explanation pane

    Quran1Sources sources;
    const Quran1Intervals intervals;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab step through the window's round of controls.
    bool focusNextPrevChild(bool next) override;

  private:
    ClientArea* client_ = nullptr;
    // The window's own controls: the other windows and the caption writer reach it through
    // the calls above, tests find the controls by object name.
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr,
              *Frame5 = nullptr;
    QMenu* File = nullptr;
    QAction *Reset1 = nullptr, *End1 = nullptr;

    // One-shot steps: a positive interval arms the timer, its tick runs the step once (what
    // each does and their order at start: QuranEngine.h).
    PunctualTimer Timer3;

    // Handlers, named after the control and event they serve.
    void End1_Click();    // File menu, End: saves and ends the program
    void Timer3_Timer();  // the start-up step: stored language, first search
    void Reset1_Click();  // File menu, Reset: factory fonts and English

    void createControls();
    // The boxes that fill their corners with the window's ground.
    std::array<QWidget*, 3> boxesOnTheGround() const;
    // How the controls follow a client area larger or smaller than designed.
    void followClientSize();
    void createMenus();
    // Keyboard use: the Tab round, the menu bar by F10 and the surah copy's shortcut.
    void setUpKeyboard();
    void setUpTabRound();
    // The captions in the interface language in force, for the occasion that applied it.
    void writeCaptions();
    // The panes with their marks painted in the page theme in force.
    void colourPanes();
    // The accessible names and descriptions beyond the captions.
    void describeControls();

    CopyCommands* copies_ = nullptr;
    SearchBar* searchBar_ = nullptr;
    ReadingView* reading_ = nullptr;
    PageThemeMenu* themeMenu_ = nullptr;
    ModeSwitch* modeSwitch_ = nullptr;
    LanguageMenu* languageMenu_ = nullptr;
    HelpMenu* helpMenu_ = nullptr;

    VersePanes* panes_ = nullptr;
    PlaceLine* placeLine_ = nullptr;                 // the status bar's line
    VerseNotesMenu* notesMenu_ = nullptr;            // bookmarks and notes on the verse shown
    SimilarVersesCommand* similarVerses_ = nullptr;  // the verses like the verse shown
    HiddenVerseMode* hiddenVerse_ = nullptr;         // the verse hidden to recite it
    RecitationMenu* recitation_ = nullptr;           // the reader's recordings played
    Skin Skin1{SkinKind::Green};
    VerseLists shownLists_;                  // the verses in the script shown
    VerseScriptMenu* scriptMenu_ = nullptr;  // which script that is
    QuranEngine engine_;
    SurahCopyCommand* surahCopy_ = nullptr;  // File menu, Surat(s) Copy, and its window
    TabRound tabRound_;                      // the controls Tab visits, in order
};
