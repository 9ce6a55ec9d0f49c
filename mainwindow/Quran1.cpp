#include "Quran1.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include "Announcement.h"
#include "BY1.h"
#include "ClientArea.h"
#include "CloseRequestWatch.h"
#include "CopyCommands.h"
#include "HiddenVerseMode.h"
#include "LineEditAccessible.h"
#include "MenuItemAccessible.h"
#include "NamedControls.h"
#include "OpaqueWidget.h"
#include "PageThemeMenu.h"
#include "ProgramEnd.h"
#include "ReadingView.h"
#include "RecitationMenu.h"
#include "RecordGrid.h"
#include "RecordSource.h"
#include "Schema.h"
#include "SearchBar.h"
#include "SettingsRow.h"
#include "SettingsStore.h"
#include "SimilarVersesCommand.h"
#include "StorageNotice.h"
#include "SurahBox.h"
#include "SurahCatalogue.h"
#include "Surat1.h"
#include "Translators.h"
#include "Twips.h"
#include "VerseNotesMenu.h"
#include "VersePanes.h"
#include "VerseScriptMenu.h"
#include "WebSites.h"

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
    Form_Load();
    new StorageNotice(sources.Data2->health(), StorageNotice::Subject::Settings,
                      schema::kVerseDatabaseFile, *sources.Data2, this);
    new StorageNotice(sources.store->health(), StorageNotice::Subject::Settings,
                      sources.store->fileName(), *sources.Data2, this);
    watchVerseReads();
    bindToSettingsRow();
    connectHandlers();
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
    Place1 = new QLabel(this);
    Place1->setObjectName(u"Place1"_s);
    statusBar()->setObjectName(u"StatusBar1"_s);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(Place1);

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
                                showPlace(place);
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
    Command2 = namedButton(Frame2, u"Command2"_s, tr("القرآن الكريم"), {8, 18, 122, 26});
    const auto showPanes = [this](const PanesShown& shown) { panes_->show(shown); };
    searchBar_ = new SearchBar(*this, *Frame2,
                               {engine_, *sources.Data1, *sources.Data2, *sources.store,
                                !sources.places.isEmpty(), intervals.countLine},
                               {showPanes, [this] { setMode(MainWindowMode::Search); },
                                [this] { reading_->askForVerse(); }});
    reading_ =
        new ReadingView(*this, *Frame2, {engine_, *sources.Data3, *sources.Data2, *sources.store},
                        {showPanes, [this] { setMode(MainWindowMode::Reading); },
                         [this]() -> Surat1& { return *surat1(); }});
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
    Surat = namedItem(File, u"Surat"_s, tr("Surat(s)  Copy"));
    copies_->addToMenu(*File);
    Reset1 = namedItem(File, u"Reset1"_s, tr("Reset"));
    End1 = namedItem(File, u"End1"_s, tr("End"));
    Lang = menuBar()->addMenu(tr("<<Language>>"));
    Ar = namedItem(Lang, u"Ar"_s, u"عربي "_s);
    En = namedItem(Lang, u"En"_s, u"English "_s);
    Ku = namedItem(Lang, u"Ku"_s, u"كوردى "_s);
    for (QAction* language : {Ar, En, Ku})
        language->setCheckable(true);
    Help1 = menuBar()->addMenu(tr("Help"));
    Command3 = namedItem(Help1, u"Command3"_s, tr("About"));
    Web3 = Help1->addMenu(tr("Home Page"));
    Web1 = namedItem(Web3, u"Web1"_s, tr("Home Page"));
    Web2 = namedItem(Web3, u"Web2"_s, tr("Home Page"));
    searchBar_->addMenu();
    notesMenu_ =
        new VerseNotesMenu(*this, *Frame1, sources.notes, sources.notesProblem, *sources.verseLists,
                           [this](const Surah& surah, int verse) { goToVerse(surah, verse); });
    themeMenu_ = new PageThemeMenu(*this, *sources.store, [this] { colourPanes(); });
    scriptMenu_ = new VerseScriptMenu(themeMenu_->menu(), *sources.store, *sources.verseLists,
                                      sources.uthmani, shownLists_, *reading_->grid(), [this] {
                                          engine_.showUthmani(scriptMenu_->uthmaniShown());
                                          panes_->applyStylesSoon();
                                          if (mode() == MainWindowMode::Reading)
                                              reading_->showVerseAfter(1);
                                          else
                                              searchBar_->showMatchSoon();
                                      });
    engine_.showUthmani(scriptMenu_->uthmaniShown());
    panes_->adjustVerseFont([this](const QFont& chosen) { return scriptMenu_->verseFont(chosen); });
    copies_->takeUnvoweledFrom([this]() -> const QStringList* {
        return scriptMenu_->uthmaniShown() ? &scriptMenu_->uthmaniUnvoweled() : nullptr;
    });
    similarVerses_ = new SimilarVersesCommand(
        *this, themeMenu_->menu(), *panes_->pane(VersePanes::Verse), sources.similar,
        *sources.verseLists, [this](const Surah& surah, int verse) { goToVerse(surah, verse); });
    hiddenVerse_ =
        new HiddenVerseMode(*this, themeMenu_->menu(), *panes_->pane(VersePanes::Verse),
                            {panes_->pane(VersePanes::Arabic), panes_->pane(VersePanes::Kurdish),
                             panes_->pane(VersePanes::English)},
                            shownLists_);
    recitation_ = new RecitationMenu(
        *this, *sources.store, [this](const Surah& surah, int verse) { goToVerse(surah, verse); });
    File->setObjectName(u"File"_s);
    Lang->setObjectName(u"Lang"_s);
    Help1->setObjectName(u"Help1"_s);
    Web3->setObjectName(u"Web3"_s);
}

void Quran1::Form_Load() {
    reading_->grid()->hide();
    Skin1.SkinWindow(this);
    Timer3.arm(1);
}

void Quran1::connectHandlers() {
    connect(Command2, &QPushButton::clicked, this, &Quran1::Command2_Click);
    connect(Surat, &QAction::triggered, this, &Quran1::Surat_Click);
    connect(Command3, &QAction::triggered, this, &Quran1::Command3_Click);
    connect(End1, &QAction::triggered, this, &Quran1::End1_Click);
    connect(Reset1, &QAction::triggered, this, &Quran1::Reset1_Click);
    connect(Ar, &QAction::triggered, this, &Quran1::Ar_Click);
    connect(En, &QAction::triggered, this, &Quran1::En_Click);
    connect(Ku, &QAction::triggered, this, &Quran1::Ku_Click);
    connect(Web1, &QAction::triggered, this, [this] { openPage(WebSites::islamicSite()); });
    connect(Web2, &QAction::triggered, this, [this] { openPage(WebSites::programPage()); });
}

void Quran1::Command3_Click() {
    auto* about = new BY1(this);
    about->setWindowModality(Qt::ApplicationModal);
    about->show();
}

void Quran1::openPage(const QUrl& page) {
    if (QDesktopServices::openUrl(page))
        return;
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("No web browser could be started to open:\n%1")
                        .arg(page.isLocalFile() ? page.toLocalFile() : page.toString()),
                    QMessageBox::Ok, this);
    box.exec();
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

void Quran1::showPlace(const std::optional<VersePlace>& place) {
    placeShown_ = place;
    if (!place) {
        Place1->clear();
        return;
    }
    // In Latin digits, as the count line, the match number and the hints have them in every
    // language.
    QString line = tr("Juz %1 · Quarter %2 · Page %3")
                       .arg(QString::number(place->juz), QString::number(place->quarter),
                            QString::number(place->page));
    if (place->sajda)
        line += tr(" · Sajda");
    Place1->setText(line);
}

void Quran1::End1_Click() {
    endProgram(0);
}
