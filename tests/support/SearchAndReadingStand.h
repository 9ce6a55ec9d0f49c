#pragma once

#include <QGroupBox>
#include <QMenuBar>
#include <array>
#include <functional>
#include <optional>

#include "MainWindowFixture.h"
#include "copying/Surat1.h"
#include "corpus/SurahCatalogue.h"
#include "mainwindow/CopyCommands.h"
#include "mainwindow/ModeSwitch.h"
#include "mainwindow/ReadingView.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SearchBar.h"
#include "mainwindow/SurahCopyCommand.h"
#include "mainwindow/VersePanes.h"
#include "presentation/Skin.h"

// The four panes with their copy buttons, the search bar and the surah reading built without
// the main window and joined as it joins them: both sides show their verses in the panes,
// Command2 and Command1 switch the mode, the surah copy window answers to the reading. No
// menus but File and Search, no start-up step, no interface language but English.
struct SearchAndReadingStand : ComponentStand {
    // Told the verse the panes show, as the window tells the place line and the verse's menus.
    VersePanes::VerseShown verseShown = [](qint64, const std::optional<VersePlace>&) {};
    // Beside the grids' frame, at the sizes of the window's frames: the verse, the Arabic, the
    // Kurdish and the English explanation.
    std::array<QGroupBox*, 4> paneFrames{
        paneFrame({300, 0, 689, 185}), paneFrame({644, 187, 345, 222}),
        paneFrame({300, 187, 345, 222}), paneFrame({300, 411, 689, 110})};
    VersePanes panes{window,
                     {paneFrames[0], paneFrames[1], paneFrames[2], paneFrames[3]},
                     *fx.sources.Data2,
                     [this](qint64 ordinal, const std::optional<VersePlace>& place) {
                         verseShown(ordinal, place);
                     }};
    CopyCommands copies{window,
                        {panes.shown(), engine, MainWindowFixture::lists(), *fx.sources.store,
                         fx.sources.verseDatabase},
                        {paneFrames[0],
                         paneFrames[1],
                         paneFrames[2],
                         paneFrames[3],
                         {panes.pane(VersePanes::Verse), panes.pane(VersePanes::Arabic),
                          panes.pane(VersePanes::Kurdish), panes.pane(VersePanes::English)}}};
    ModeSwitch modes{*frame, engine};
    SearchBar bar{
        window,
        *frame,
        {engine, *fx.sources.Data1, *fx.sources.Data2, *fx.sources.store,
         !fx.sources.places.isEmpty(), MainWindowFixture::intervals.countLine},
        {[this](const PanesShown& shown) { panes.show(shown); },
         [this] { modes.setMode(MainWindowMode::Search); }, [this] { reading.askForVerse(); }}};
    ReadingView reading{window,
                        *frame,
                        {engine, *fx.sources.Data3, *fx.sources.Data2, *fx.sources.store},
                        {[this](const PanesShown& shown) { panes.show(shown); },
                         [this] { modes.setMode(MainWindowMode::Reading); },
                         [this]() -> Surat1& { return *surahCopy.window(); }}};
    SurahCopyCommand surahCopy{
        window, {MainWindowFixture::lists(), engine, reading, panes, copies, [] { return true; }}};

    explicit SearchAndReadingStand(const Stored& stored = {{QStringLiteral("Kalima"), QString()}},
                                   const QString& storedSurahPosition = {})
        : ComponentStand(stored, storedSurahPosition) {
        start();
    }
    // The next start of the program, on the data an earlier stand left.
    explicit SearchAndReadingStand(MainWindowFixture& data) : ComponentStand(data) { start(); }

    // `menu` told the verse the panes show, as the window tells its verse menus, in English.
    template <typename Menu>
    void joinVerseMenu(Menu& menu) {
        verseShown = [&menu](qint64 ordinal, const std::optional<VersePlace>&) {
            menu.showVerse(ordinal);
        };
        menu.writeCaptions(UiLanguage::English);
    }
    // What a menu's verse chosen goes to: the surah reading, on that verse.
    std::function<void(const Surah&, int)> readVerse() {
        return [this](const Surah& surah, int verse) { reading.goToVerse(surah, verse); };
    }

    // Runs the event loop until the match, the verse and the count line armed so far are shown.
    bool settle() {
        return QTest::qWaitFor(
            [&] {
                for (const char* timer : {"Timer1", "Timer6", "Timer11"}) {
                    if (control<QTimer>(window, QString::fromLatin1(timer))->isActive())
                        return false;
                }
                return true;
            },
            MainWindowFixture::kPatience);
    }

  private:
    // The window's controls bound to the settings row, in English, and the stored word searched
    // as at the start-up step.
    void start() {
        modes.join(bar, reading);
        bar.addResults(*frame);
        reading.addGrid(*frame, *frame);
        for (RecordGrid* grid : {bar.grid(), reading.grid()})
            grid->setGeometry(8, 160, 249, 345);
        reading.grid()->hide();
        QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
        surahCopy.addToMenu(*file);
        copies.addToMenu(*file);
        bar.addMenu();
        bar.bindToSettingsRow();
        panes.bindToSettingsRow();
        reading.bindToSettingsRow();
        bar.writeCaptions(UiLanguage::English);
        reading.writeCaptions(UiLanguage::English, false);
        copies.writeCaptions(UiLanguage::English, false);
        Skin(SkinKind::Green).SkinWindow(&window);
        window.resize(1000, 530);
        window.show();
        bar.showMatchSoon();
        bar.searchStoredWord();
        reading.showVerseAfter(MainWindowFixture::intervals.readingAtStart);
    }

    QGroupBox* paneFrame(const QRect& at) {
        auto* paneFrame = new QGroupBox(frame);
        paneFrame->setGeometry(at);
        return paneFrame;
    }
};
