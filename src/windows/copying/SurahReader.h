#pragma once

#include <QString>

#include "copying/CopyOptions.h"

struct VerseLists;

// What the surah copy window asks of the main window's surah reading, and nothing more.
class SurahReader {
  public:
    virtual ~SurahReader() = default;

    // The verse lists every window reads.
    virtual const VerseLists& verseLists() const = 0;
    // Chooses the surah at `index` of the surah list, as the reader would.
    virtual void chooseSurah(int index) = 0;
    // Lists the verses of the surah named by its list text and shows the first; a text the
    // query cannot take keeps the verses listed.
    virtual void showSurahVerses(const QString& surahText) = 0;
    // Shows the verse before (a negative step) or after the one shown, within the surah.
    virtual void stepVerse(int step) = 0;
    // Shows the verse of corpus ordinal `ordinal`, one of the verses of the surah listed.
    virtual void showVerse(qint64 ordinal) = 0;
    // The corpus ordinal of the verse listed as current; 0 without one.
    virtual qint64 currentVerseOrdinal() const = 0;
    // The font the verse pane is set in.
    virtual QString verseFontName() const = 0;
    // The family the verses are written in first in the script shown: the mushaf's in the
    // Uthmani script, none in the simple one.
    virtual QString scriptFontFamily() const = 0;
    // How the copies write verses, as the reader chose.
    virtual CopyStyle copyStyle() = 0;
};
