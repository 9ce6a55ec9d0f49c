#pragma once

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
#include "Skin.h"
#include "SurahReader.h"
#include "VerseLists.h"
#include "VerseNoteStore.h"
#include "VersePicture.h"

class ClientArea;
class RecordGrid;
class RecordSource;
class SettingsRow;
class SettingsStore;
class SqliteDatabase;
class SurahBox;
class Surat1;
class VerseNotesMenu;
class VerseScriptMenu;
struct Surah;
struct VerseLists;

// What the main window works on: the verse lists of the splash window and the three record
// sources with the settings row, all opened before the window is created.
struct Quran1Sources {
    const VerseLists* verseLists = nullptr;
    VersePlaces places;              // of the search database; empty without its table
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

// The working window: search, surah reading, the four panes, copy commands and pane styles.
// Controls keep their names; handlers are named after the control and event they serve.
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
    // The verse shown as a picture `width` pixels wide with `explanations`, as copied, in the
    // panes' fonts and the verse pane's colours; null without a verse.
    QImage versePicture(int width, const PictureExplanations& explanations);
    // Saves `picture` as a PNG file at `path`, telling the reader why when it cannot.
    void savePicture(const QImage& picture, const QString& path);

    // Handlers that tests run by name.
    void Command2_Click();   // the reading button: into reading mode
    void Command14_Click();  // the surah copy button: opens the surah copy window
    void Timer1_Timer();     // the search match display: panes and match number

    // Reading mode on `surah`, chosen as the reader would, with verse `verse` shown (its last
    // verse when it has fewer).
    void goToVerse(const Surah& surah, int verse);

    // The count word of the interface language, a hidden field that is only a variable.
    QString Text6;

    // Hidden fields bound to the settings row.
    QString Text2() const;  // the interface language name
    void setText2(const QString& name);
    QString Text13() const;  // bold flag of the English explanation pane

    Quran1Sources sources;
    const Quran1Intervals intervals;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab step through the window's round of controls.
    bool focusNextPrevChild(bool next) override;

  private:
    ClientArea* client_ = nullptr;
    // The controls and timers are the window's own: the other windows and the caption writer
    // reach it through the calls above, tests find the controls by object name.
    // Visible controls.
    QLineEdit* Text = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command14 = nullptr;
    SurahBox* Combo1 = nullptr;
    QLineEdit *Adad1 = nullptr, *Text8 = nullptr;
    QLabel *List2 = nullptr, *Text3 = nullptr;
    QFrame* Picture1 = nullptr;
    RecordGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr,
              *Frame5 = nullptr;
    QPlainTextEdit *Text4 = nullptr, *Te1 = nullptr, *TE2 = nullptr, *TE3 = nullptr;
    QComboBox *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr, *Combo5 = nullptr;
    QComboBox *Combo6 = nullptr, *Combo7 = nullptr, *Combo8 = nullptr, *Combo9 = nullptr;
    QCheckBox *Check0 = nullptr, *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    QPushButton *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr,
                *Command8 = nullptr;
    QPushButton *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr;
    // Labels bound to the stored surah position, kept out of sight.
    QLabel *Label1 = nullptr, *Label3 = nullptr;

    // Menus and their items.
    QMenu *File = nullptr, *Copy = nullptr, *Lang = nullptr, *Help1 = nullptr, *Web3 = nullptr;
    QAction *Surat = nullptr, *CopyA = nullptr, *CopyAA = nullptr, *CopyAE = nullptr,
            *CopyAK = nullptr, *Reset1 = nullptr, *End1 = nullptr;
    QAction *Ar = nullptr, *En = nullptr, *Ku = nullptr;
    QAction *Command3 = nullptr, *Web1 = nullptr, *Web2 = nullptr;

    // One-shot steps: a positive interval arms the timer, its tick runs the step once (what
    // each does and their order at start: QuranEngine.h).
    PunctualTimer Timer1, Timer6, Timer11, Timer2, Timer3, Timer5;

    // Handlers, named after the control and event they serve.
    void Text_Change();            // the live search: the search box changed
    void Command1_Click();         // the search button: back to search mode
    void SearchAndShow();          // the search refresh, and its first match in the panes
    void Combo1_Click();           // the surah box: a surah chosen for reading
    void Surat_Click();            // File menu, surah copy: reading mode, then the surah copy
    void Command3_Click();         // Help menu, About: the about window
    void End1_Click();             // File menu, End: saves and ends the program
    void Timer6_Timer();           // the reading display: the surah's current verse in the panes
    void Timer11_Timer();          // the count line: number of matches and the count word
    void Timer3_Timer();           // the start-up step: stored language, first search
    void Timer5_Timer();           // the panes' text directions, a second after start
    void Ar_Click();               // Language menu, Arabic
    void En_Click();               // Language menu, English
    void Ku_Click();               // Language menu, Kurdish
    void Reset1_Click();           // File menu, Reset: factory fonts and English
    void ApplyPaneStyles();        // the pane styles (the tick of Timer2): fonts, sizes, bold
    void TolerantSearch_Click();   // the Search menu's letter-forms item
    void AttachedLetters_Click();  // the Search menu's attached-letters item
    void WordsInAnyOrder_Click();  // the Search menu's words-in-any-order item
    void SearchIn_Click();         // the Search menu's choice of verses or an explanation
    void SearchScope_Click();      // the Search menu's choice of everywhere, the surah or the juz
    void GoToVerse_Click();        // Search menu, Go to Verse (Ctrl+G)
    void CopyOptions_Click();      // File menu, Copy Options: how copies write a verse
    void VersePicture_Click();     // File menu, Save Verse as Picture
    // F8 (letter forms, attached letters) or F9 (words in any order): the item the search hint
    // offers turned on, when it is the key's.
    void SearchHint_Take(Qt::Key key);
    void PageTheme_Click();  // the View menu's choice of Day, Night or Sepia

    struct PaneStyle;
    // The four panes with their style controls and settings-row fields.
    std::array<PaneStyle, 4> paneStyles() const;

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
    // Ctrl+F: the search box, in search mode, its word selected for the next one.
    void focusSearchBox();
    void connectHandlers();
    void Form_Load();
    void bindToSettingsRow();
    // Says when verses cannot be read, and shows them once they can.
    void watchVerseReads();
    void setMode(MainWindowMode mode);
    void fillPanes(const PaneTexts& texts);
    void emptyPanes();
    // The status bar's line for the verse in the panes; none clears it.
    void showPlace(const std::optional<VersePlace>& place);
    // The box's word searched again after a change of how it is searched.
    void searchAgain();
    // When the search finds nothing, what it would find with tolerant matching or attached
    // letters turned on, in the search hint; otherwise no hint.
    void offerOtherSearch();
    void withdrawSearchHint();
    void fitSearchHint();
    void fillPanesFromSearchResult();
    // The match stored at the last run made current again, once the stored word's search is in.
    void resumeStoredMatch(const QString& stored);
    // The current search record in the panes (empty panes without one), its words marked.
    void showSearchResult();
    // Marks the current search match's words in the verse pane.
    void markMatchedWords();
    void markMatchedExplanationWords();  // those of an explanation search, in its pane
    // The search grid shows an explanation's matched words in their context, a verse's row as
    // it is.
    void showMatchContextInGrid();
    bool Text_KeyDown(int key);
    // A stored surah position chosen in the surah box; one outside the list changes nothing.
    void selectSurahPosition(const QString& stored);
    void connectStyleTriggers();
    void Check_Click(QCheckBox* box, const settings::Setting<settings::BoldFlag>& bold);
    void switchLanguage(UiLanguage language);
    void showLanguage(UiLanguage language, CaptionVariant variant);
    void announceLanguage(UiLanguage language);
    void createSearchMenu();
    // The choices of where the search looks, the stored one checked and in force.
    void createSearchScopeChoices();
    // The captions in the interface language in force, for the occasion that applied it.
    void writeCaptions();
    void captionSearchMenu();
    void captionCopyItems();
    // The page theme: the stored one put in force, the View menu offering the three, and the
    // panes with their marks painted in the one in force.
    void takeStoredPageTheme();
    void createViewMenu();
    void captionViewMenu();
    void colourPanes();
    // The accessible names and descriptions beyond the captions.
    void describeControls();
    // Shows a page of the Help menu, or says in the interface language that it cannot.
    void openPage(const QUrl& page);

    // The Search menu of the additions beside the specified search.
    QMenu* searchMenu_ = nullptr;
    QAction *tolerantSearch_ = nullptr, *attachedLetters_ = nullptr, *goToVerse_ = nullptr;
    QAction* wordsInAnyOrder_ = nullptr;
    // The File menu's additions beside the specified copies.
    QAction *copyOptions_ = nullptr, *versePicture_ = nullptr;
    // The verses without vowel marks, read when a copy first asks for them.
    std::optional<QStringList> unvoweled_;
    // The four choices of what the box searches, each naming its table (none: the verses).
    std::vector<std::pair<QAction*, QString>> searchIn_;
    // The three choices of where the search looks, each with its scope and how it is stored.
    struct ScopeChoice {
        QAction* choice;
        QuranEngine::Scope scope;
        QString stored;
    };
    std::vector<ScopeChoice> searchScope_;
    // Beside the count line, which it leaves as it is: what another search would find.
    QLabel* searchHint_ = nullptr;
    QAction* offered_ = nullptr;  // the item the hint offers, none without a hint
    // The match stored at the last run, while the stored word's search waits to be read.
    std::optional<QString> matchAtStart_;
    QMenu* viewMenu_ = nullptr;
    std::vector<std::pair<QAction*, PageTheme>> pageThemes_;  // the View menu's choices
    UiLanguage language_ = UiLanguage::English;

    // The texts last written into the panes, which the copies take exactly as written: a
    // pane's read-back turns a no-break space into a blank.
    PaneTexts shown_;
    std::optional<VersePlace> placeShown_;  // what the status bar shows
    QLabel* Place1 = nullptr;               // the status bar's line
    VerseNotesMenu* notesMenu_ = nullptr;   // bookmarks and notes on the verse shown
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
