#include "mainwindow/Quran1.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "copying/Surat1.h"
#include "corpus/SurahCatalogue.h"
#include "data/SettingsRow.h"
#include "data/SettingsStore.h"
#include "database/Schema.h"
#include "mainwindow/ClientArea.h"
#include "mainwindow/CopyCommands.h"
#include "mainwindow/FontWarmUp.h"
#include "mainwindow/HelpMenu.h"
#include "mainwindow/HiddenVerseMode.h"
#include "mainwindow/LanguageMenu.h"
#include "mainwindow/ModeSwitch.h"
#include "mainwindow/NamedControls.h"
#include "mainwindow/OpaqueWidget.h"
#include "mainwindow/PageThemeMenu.h"
#include "mainwindow/PlaceLine.h"
#include "mainwindow/ReadingView.h"
#include "mainwindow/RecitationMenu.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SearchBar.h"
#include "mainwindow/SimilarVersesCommand.h"
#include "mainwindow/SurahBox.h"
#include "mainwindow/SurahCopyCommand.h"
#include "mainwindow/VerseNotesMenu.h"
#include "mainwindow/VersePanes.h"
#include "mainwindow/VerseScriptMenu.h"
#include "platform/CloseRequestWatch.h"
#include "platform/ProgramEnd.h"
#include "presentation/LineEditAccessible.h"
#include "presentation/MenuItemAccessible.h"
#include "presentation/Twips.h"

using namespace Qt::StringLiterals;

namespace {

QRect twips(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace

Quran1::Quran1(const Quran1Sources& sources_, const Quran1Intervals& intervals_, QWidget* parent)
    : QMainWindow(parent),
      sources(sources_),
      intervals(intervals_),
      shownLists_(*sources.verseLists),
      engine_(shownLists_, *sources.Data1, *sources.Data3) {
    engine_.setPlaces(sources.places);
    setObjectName(u"Quran1"_s);
    setWindowTitle(tr("Zephyrane"));
    // Before any control exists, so that none is ever drawn in another theme.
    PageThemeMenu::takeStoredTheme(*sources.store);
    hearLineEditsToTheirEnd();
    createControls();
    createMenus();
    reading_->grid()->hide();
    Skin1.SkinWindow(this);
    Timer3.arm(1);
    watchSources(sources, *this);
    searchBar_->bindToSettingsRow();
    panes_->bindToSettingsRow();
    reading_->bindToSettingsRow();
    connect(End1, &QAction::triggered, this, &Quran1::End1_Click);
    connect(Reset1, &QAction::triggered, this, &Quran1::Reset1_Click);
    watchCloseRequests(this, [this] { End1_Click(); });
    setHeldWritesStore([this] {
        // A note still in its editor first: nothing else keeps it.
        notesMenu_->keepDraft();
        // The settings row was written as it changed; only a write the file refused, or the
        // search word of the last keystrokes, is still held. The surah position waits for the
        // store's delayed save.
        sources.store->save();
        sources.Data2->flush();
    });

    // Children by name, so that tests find them as they find the controls.
    Timer3.setParent(this);
    Timer3.setObjectName(u"Timer3"_s);
    connect(&Timer3, &QTimer::timeout, this, &Quran1::Timer3_Timer);
    searchBar_->showMatchSoon();
    reading_->showVerseAfter(intervals.readingAtStart);
    setUpKeyboard();
    // Not bounded by the screen as a first showing would: it opens at its designed size.
    resize(sizeHint());
}

Quran1::~Quran1() {
    setHeldWritesStore({});
}

void Quran1::createControls() {
    // The window opens at its designed size; it may grow, or give up some of its height and
    // width: enough to fit a 1366x768 screen at a scale of 1.5 under a panel and a title bar.
    auto* client = new ClientArea({twipsToPixels(14550), twipsToPixels(7875)}, {80, 100}, this);
    client_ = client;
    setCentralWidget(client);
    // The controls stand where they were designed in every language: only the menu bar, the
    // status bar and the other windows turn for right-to-left readers.
    client->setLayoutDirection(Qt::LeftToRight);
    // Below the client area: where the verse shown lies in the mushaf.
    placeLine_ = new PlaceLine(*this);

    Frame1 = namedControl<QGroupBox>(client, u"Frame1"_s, twips(75, 0, 10335, 2775));
    Frame4 = namedControl<QGroupBox>(client, u"Frame4"_s, twips(75, 2805, 5175, 3330));
    Frame5 = namedControl<QGroupBox>(client, u"Frame5"_s, twips(5235, 2805, 5175, 3330));
    Frame3 = namedControl<QGroupBox>(client, u"Frame3"_s, twips(75, 6165, 10335, 1650));
    Frame2 = namedControl<QGroupBox>(client, u"Frame2"_s, twips(10455, 0, 3975, 7695));
    Frame1->setTitle(tr("A'ia Leg"));
    for (QGroupBox* frame : {Frame4, Frame5, Frame3})
        frame->setTitle(tr("Frame3"));
    Frame2->setTitle(tr("Type Place"));

    panes_ = new VersePanes(*this, {Frame1, Frame5, Frame4, Frame3}, *sources.Data2,
                            [this](qint64 ordinal, const std::optional<VersePlace>& place) {
                                placeLine_->show(place);
                                notesMenu_->showVerse(ordinal);
                                similarVerses_->showVerse(ordinal);
                                hiddenVerse_->showVerse(ordinal);
                                recitation_->showVerse(ordinal);
                            });

    // Under each pane its style controls, then its copy buttons (the English pane has room for
    // both on one row).
    copies_ = new CopyCommands(
        *this, {panes_->shown(), engine_, shownLists_, *sources.store, sources.verseDatabase},
        {Frame1,
         Frame5,
         Frame4,
         Frame3,
         {panes_->pane(VersePanes::Verse), panes_->pane(VersePanes::Arabic),
          panes_->pane(VersePanes::Kurdish), panes_->pane(VersePanes::English)}});

    // Search and reading controls at the head of the grids' frame.
    modeSwitch_ = new ModeSwitch(*Frame2, engine_);
    const auto showPanes = [this](const PanesShown& shown) { panes_->show(shown); };
    searchBar_ = new SearchBar(*this, *Frame2,
                               {engine_, *sources.Data1, *sources.Data2, *sources.store,
                                !sources.places.isEmpty(), intervals.countLine},
                               {showPanes, [this] { modeSwitch_->setMode(MainWindowMode::Search); },
                                [this] { reading_->askForVerse(); }});
    reading_ =
        new ReadingView(*this, *Frame2, {engine_, *sources.Data3, *sources.Data2, *sources.store},
                        {showPanes, [this] { modeSwitch_->setMode(MainWindowMode::Reading); },
                         [this]() -> Surat1& { return *surat1(); }});
    modeSwitch_->join(*searchBar_, *reading_);
    // A typed letter or a chosen surah repaints its box alone, not the frame beneath it.
    for (QWidget* box : boxesOnTheGround())
        OpaqueWidget::keep(box, Skin1.groundColour());

    searchBar_->addResults(*Frame2);
    reading_->addGrid(*Frame2, *client);
    for (RecordGrid* grid : {searchBar_->grid(), reading_->grid()}) {
        grid->setGeometry(8, 160, 249, 345);
        grid->setLayoutDirection(Qt::RightToLeft);
    }
    // A reference: a surah's name and a verse number of up to three digits, perhaps after a
    // blank.
    QStringList references;
    for (const Surah& surah : SurahCatalogue::instance().rows())
        references.append(u" "_s + surah.arabicName + u" 888"_s);
    searchBar_->grid()->fitColumnTo(schema::kReference, references);
    reading_->grid()->fitColumnTo(schema::kSearched, references);
    colourPanes();
    followClientSize();
}

std::array<QWidget*, 3> Quran1::boxesOnTheGround() const {
    return {searchBar_->box(), reading_->box(), reading_->verseCount()};
}

void Quran1::followClientSize() {
    // The verse frame, the two explanation frames side by side and the English frame share the
    // extra height; the grids' frame keeps its width at the right and grows down with them.
    client_->followInRow(Frame1, kGrows, 0);
    client_->followInRow(Frame4, {0, 1, 2}, 1);
    client_->followInRow(Frame5, {1, 1, 2}, 1);
    client_->followInRow(Frame3, kGrows, 2);
    client_->follow(Frame2, kMoves, kGrows);
    panes_->follow(*client_);
    for (QPushButton* under :
         {copies_->kurdishButton(), copies_->arabicButton(), copies_->englishButton()})
        client_->follow(under, kStays, kMoves);
    // The verse's five copy buttons fill its frame's width; a narrower frame narrows them.
    for (int i = 0; QPushButton * copy : copies_->verseButtons())
        client_->follow(copy, {i++, 1, 5, true}, kMoves);
    for (RecordGrid* grid : {searchBar_->grid(), reading_->grid()})
        client_->follow(grid, kStays, kGrows);
}

void Quran1::createMenus() {
    hearMenuItemsAsSeen(*menuBar());
    File = menuBar()->addMenu(tr("      <<  File >>"));
    surahCopy_ =
        new SurahCopyCommand(*this, {shownLists_, engine_, *reading_, *panes_, *copies_,
                                     [this] { return languageMenu_->occasion().has_value(); }});
    surahCopy_->addToMenu(*File);
    copies_->addToMenu(*File);
    Reset1 = namedItem(File, u"Reset1"_s, tr("Reset"));
    End1 = namedItem(File, u"End1"_s, tr("End"));
    languageMenu_ = new LanguageMenu(*this, *sources.Data2,
                                     {[this] {
                                          writeCaptions();
                                          surat1()->writeCaptions();
                                      },
                                      [this] {
                                          searchBar_->showCountSoon();
                                          Skin1.SkinWindow(this);
                                      }});
    helpMenu_ = new HelpMenu(*this);
    searchBar_->addMenu();
    const auto goTo = [this](const Surah& surah, int verse) { goToVerse(surah, verse); };
    notesMenu_ = new VerseNotesMenu(*this, *Frame1, sources.notes, sources.notesProblem,
                                    *sources.verseLists, goTo);
    themeMenu_ = new PageThemeMenu(*this, *sources.store, [this] { colourPanes(); });
    scriptMenu_ = new VerseScriptMenu(themeMenu_->menu(), *sources.store, *sources.verseLists,
                                      sources.uthmani, shownLists_, *reading_->grid());
    scriptMenu_->join(engine_, *panes_, *copies_, *reading_, *searchBar_);
    similarVerses_ =
        new SimilarVersesCommand(*this, themeMenu_->menu(), *panes_->pane(VersePanes::Verse),
                                 sources.similar, *sources.verseLists, goTo);
    hiddenVerse_ = new HiddenVerseMode(*this, themeMenu_->menu(), *panes_, shownLists_);
    recitation_ = new RecitationMenu(*this, *sources.store, goTo);
    File->setObjectName(u"File"_s);
}

void Quran1::closeEvent(QCloseEvent* event) {
    event->accept();
    End1_Click();
}

void Quran1::colourPanes() {
    panes_->colour();
    for (QWidget* box : boxesOnTheGround())
        OpaqueWidget::setGround(box, Skin1.groundColour());
}

void Quran1::End1_Click() {
    endProgram(0);
}

void Quran1::Reset1_Click() {
    panes_->resetStyles();
    languageMenu_->reset();
}

void Quran1::Timer3_Timer() {
    panes_->turnTextDirectionsAfter(intervals.textDirections);
    languageMenu_->takeStoredLanguage();
    Skin1.SkinWindow(this);
    Timer3.arm(0);
    panes_->empty();
    searchBar_->searchStoredWord();
    const auto panes = panes_->panes();
    warmUpFonts({panes[0], panes[1], panes[2], panes[3], searchBar_->grid(), reading_->grid()});
}
