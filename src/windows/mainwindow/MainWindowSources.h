#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "data/SimilarVerses.h"
#include "data/VerseNoteStore.h"
#include "data/VersePlaces.h"
#include "engine/UthmaniVerses.h"

class QObject;
class QWidget;
class RecordSource;
class SettingsRow;
class SettingsStore;
class SqliteDatabase;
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

// Opens the two databases of the runtime folder `folder` ("Data/Quran.MDB" read-write,
// "Data/AWAR.MDB" read-only), the three record sources over them and the settings row, and
// the per-user settings store.
// A file that fails SQLite's quick check is damaged and does not open; a search database
// must hold the three explanation tables besides the verse table. The objects belong to
// `owner`. On failure the message names the file at fault.
std::optional<QString> openQuran1Sources(const QString& folder, const VerseLists& verseLists,
                                         QObject* owner, Quran1Sources& sources);

// Tells the user in `window`, once per spell of failures, when the settings cannot be written or
// the verses cannot be read for now.
void watchSources(const Quran1Sources& sources, QWidget& window);
