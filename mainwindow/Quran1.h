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
//                  place), which the window passes to the status bar and the Notes menu; gives
//                  the copies the texts it shows.
//   CopyCommands   Command4-Command11, the Copy menu, Copy Options, Save Verse as Picture;
//                  reads the panes' texts and the engine's name of the verse in them.
//   PageThemeMenu  the View menu; tells themeChanged(), and the window repaints the panes.
//   VerseNotesMenu the Notes menu; told showVerse(ordinal), tells goToVerse(surah, verse).
//   Quran1         Frame1-Frame5, Command2 and the mode (which of the search's and the
//                  reading's controls show), the File, Language and Help menus, Timer3 (the
//                  start-up step), the status bar (Place1), the captions on a language change
//                  and the Tab round.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <memory>
#include <optional>

#include "InterfaceLanguage.h"
#include "MainWindowMode.h"
#include "PageTheme.h"
#include "PaneTexts.h"
#include "PunctualTimer.h"
#include "QuranEngine.h"
#include "Settings.h"
#include "SimilarVerses.h"
#include "Skin.h"
#include "SurahReader.h"
#include "VerseLists.h"
#include "VerseNoteStore.h"
#include "VersePicture.h"

class ClientArea;
class CopyCommands;
class HiddenVerseMode;
class PageThemeMenu;
class ReadingView;
class RecitationMenu;
class RecordSource;
class SearchBar;
class SettingsRow;
class SettingsStore;
class SimilarVersesCommand;
class SqliteDatabase;
class Surat1;
class VerseNotesMenu;
class VersePanes;
class VerseScriptMenu;
struct Surah;
struct VerseLists;

// What the main window works on: the verse lists of the splash window and the three record
// sources with the settings row, all opened before the window is created.
struct Quran1Sources {
    const VerseLists* verseLists = nullptr;
    VersePlaces places;              // of the search database; empty without its table
    SimilarVerses similar;           // of the search database; none without its table
    UthmaniVerses uthmani;           // of the search database; empty without its table
    RecordSource* Data1 = nullptr;   // search results
    SettingsRow* Data2 = nullptr;    // the settings row
    RecordSource* Data3 = nullptr;   // the verses of one surah
    SettingsStore* store = nullptr;  // the per-user store: last surah, search choices
    // The reader's bookmarks and notes; none when they cannot be kept, notesProblem says why
    // (also when a damaged file was moved aside for a new one).
    std::shared_ptr<VerseNoteStore> notes;
    NotesFileProblem notesProblem;
    // The verse database, whose searched texts are the verses without vowel marks; none: the
    // copies keep the marks.
    std::shared_ptr<SqliteDatabase> verseDatabase;
};

// How long the one-shot steps that wait for the user wait, in milliseconds (tests shorten them).
struct Quran1Intervals {
    int readingAtStart = 500;   // Timer6, armed at creation
    int textDirections = 1000;  // Timer5, armed by the start-up step
    int countLine = 2000;       // Timer11, armed by a search
};

// The working window: search, surah reading, the four panes, copy commands and pane styles, as
// the components above. Handlers are named after the control and event they serve.
class Quran1 : public QMainWindow, public SurahReader {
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
    const VerseLists& verseLists() const override { return shownLists_; }
    void chooseSurah(int index) override;
    void showSurahVerses(const QString& surahText) override;
    void stepVerse(int step) override;
    void showVerse(qint64 ordinal) override;
    qint64 currentVerseOrdinal() const override;
    QString verseFontName() const override;
    CopyStyle copyStyle() override;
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
    QString Text2() const;  // the interface language name
    void setText2(const QString& name);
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
    QPushButton* Command2 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr,
              *Frame5 = nullptr;

    // Menus and their items.
    QMenu *File = nullptr, *Lang = nullptr, *Help1 = nullptr, *Web3 = nullptr;
    QAction *Surat = nullptr, *Reset1 = nullptr, *End1 = nullptr;
    QAction *Ar = nullptr, *En = nullptr, *Ku = nullptr;
    QAction *Command3 = nullptr, *Web1 = nullptr, *Web2 = nullptr;

    // One-shot steps: a positive interval arms the timer, its tick runs the step once (what
    // each does and their order at start: QuranEngine.h).
    PunctualTimer Timer3;

    // Handlers, named after the control and event they serve.
    void Surat_Click();     // File menu, surah copy: reading mode, then the surah copy
    void Command3_Click();  // Help menu, About: the about window
    void End1_Click();      // File menu, End: saves and ends the program
    void Timer3_Timer();    // the start-up step: stored language, first search
    void Ar_Click();        // Language menu, Arabic
    void En_Click();        // Language menu, English
    void Ku_Click();        // Language menu, Kurdish
    void Reset1_Click();    // File menu, Reset: factory fonts and English

    void createControls();
    // The boxes that fill their corners with the window's ground.
    std::array<QWidget*, 3> boxesOnTheGround() const;
    // How the controls follow a client area larger or smaller than designed.
    void followClientSize();
    void createMenus();
    // Keyboard use: the Tab round, the menu bar by F10 and the common commands' shortcuts.
    void setUpKeyboard();
    void setUpTabRound();
    void setUpShortcuts();
    void connectHandlers();
    void Form_Load();
    void bindToSettingsRow();
    // Says when verses cannot be read, and shows them once they can.
    void watchVerseReads();
    void setMode(MainWindowMode mode);
    // The status bar's line for the verse in the panes; none clears it.
    void showPlace(const std::optional<VersePlace>& place);
    void switchLanguage(UiLanguage language);
    void showLanguage(UiLanguage language, CaptionVariant variant);
    void announceLanguage(UiLanguage language);
    // The captions in the interface language in force, for the occasion that applied it.
    void writeCaptions();
    // The panes with their marks painted in the page theme in force.
    void colourPanes();
    // The accessible names and descriptions beyond the captions.
    void describeControls();
    // Shows a page of the Help menu, or says in the interface language that it cannot.
    void openPage(const QUrl& page);

    CopyCommands* copies_ = nullptr;
    SearchBar* searchBar_ = nullptr;
    ReadingView* reading_ = nullptr;
    PageThemeMenu* themeMenu_ = nullptr;
    UiLanguage language_ = UiLanguage::English;

    VersePanes* panes_ = nullptr;
    std::optional<VersePlace> placeShown_;           // what the status bar shows
    QLabel* Place1 = nullptr;                        // the status bar's line
    VerseNotesMenu* notesMenu_ = nullptr;            // bookmarks and notes on the verse shown
    SimilarVersesCommand* similarVerses_ = nullptr;  // the verses like the verse shown
    HiddenVerseMode* hiddenVerse_ = nullptr;         // the verse hidden to recite it
    RecitationMenu* recitation_ = nullptr;           // the reader's recordings played
    Skin Skin1{SkinKind::Green};
    VerseLists shownLists_;                  // the verses in the script shown
    VerseScriptMenu* scriptMenu_ = nullptr;  // which script that is
    QuranEngine engine_;
    // The occasion that applied the interface language; none before one is applied.
    std::optional<CaptionVariant> occasion_;
    QPointer<Surat1> surat1_;
    // The controls Tab visits, in order.
    std::vector<QWidget*> tabRound_;
};
