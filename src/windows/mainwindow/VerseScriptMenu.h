#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "corpus/VerseLists.h"
#include "engine/UthmaniVerses.h"

class CopyCommands;
class QAction;
class QFont;
class QMenu;
class QuranEngine;
class ReadingView;
class RecordGrid;
class SearchBar;
class SettingsStore;
class VersePanes;

// View → Verse script: the verses in the simple script or in the Uthmani script of the printed
// mushaf, set in Amiri Quran. The choice is stored and comes back at the next start. The
// verse lists the window shows and copies from carry the verses of the script chosen; search
// keeps to the simple text.
class VerseScriptMenu : public QObject {
    Q_OBJECT

  public:
    // The lists `shown` get the script chosen, from `simple` or `uthmani`, and so does the text
    // column of `verseGrid`. Without Uthmani verses the choice is greyed out and the simple
    // script stays.
    VerseScriptMenu(QMenu& viewMenu, SettingsStore& store, const VerseLists& simple,
                    UthmaniVerses uthmani, VerseLists& shown, RecordGrid& verseGrid);
    // The engine marks, the verse pane's font, the result grid and the copies without vowels
    // follow the script chosen; after a change the verse or match shown is shown again in it.
    void join(QuranEngine& engine, VersePanes& panes, CopyCommands& copies, ReadingView& reading,
              SearchBar& search);

    // The Uthmani verses while they are shown; null in the simple script.
    const UthmaniVerses* uthmaniShown() const;
    // The Uthmani verses without their vowel signs and marks, as the copies write them without
    // vowels; entry i for ordinal i + 1.
    const QStringList& uthmaniUnvoweled();
    // The verse pane's chosen font, in Amiri Quran in the Uthmani script.
    QFont verseFont(const QFont& chosen) const;
    void writeCaptions();

  private:
    void choose(bool uthmani);
    void showInGrid();

    SettingsStore& store_;
    const VerseLists& simple_;
    UthmaniVerses uthmani_;
    std::optional<QStringList> unvoweled_;  // made on first need
    VerseLists& shown_;
    RecordGrid& verseGrid_;
    std::function<void()> changed_;
    QMenu* menu_;
    QAction *simpleChoice_, *uthmaniChoice_;
};
