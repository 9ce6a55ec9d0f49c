#pragma once

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <vector>

#include "engine/QuranEngine.h"
#include "platform/PunctualTimer.h"
#include "presentation/InterfaceLanguage.h"

class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class RecordGrid;
class RecordSource;
class SettingsRow;
class SettingsStore;
class SurahBox;
class Surat1;
struct Surah;

// The surah reading: the surah box (Combo1) with its verse count (Adad1, Text8 its unit), the
// surah copy button (Command14), the ornament under them (List2), the verse grid (DBGrid2) and
// the stored surah position kept out of sight (Label1, Label3). Timer6 shows the surah's
// current verse. Its captions are the main window's.
class ReadingView : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Quran1)

  public:
    struct Reads {
        QuranEngine& engine;
        RecordSource& verses;
        SettingsRow& row;
        SettingsStore& store;
    };
    // What it tells the window: the panes to show and into reading mode; what it asks of it:
    // the surah copy window.
    struct Tells {
        std::function<void(const PanesShown&)> showPanes;
        std::function<void()> intoReadingMode;
        std::function<Surat1&()> surahCopyWindow;
    };
    // The surah box and what stands under it go in `frame`; the grid and the stored position
    // come with addGrid.
    ReadingView(QMainWindow& window, QWidget& frame, const Reads& reads, Tells tells);
    void addGrid(QWidget& frame, QWidget& edge);

    SurahBox* box() const { return box_; }
    RecordGrid* grid() const { return grid_; }
    QLineEdit* verseCount() const { return verseCount_; }
    QPushButton* copyButton() const { return copyButton_; }
    // The controls reading mode shows, with the box and the grid.
    std::vector<QWidget*> controls() const;

    // Into reading mode on the surah and verse read last.
    void enter();
    // The surah copy window on the surah of the verse in the panes.
    void openSurahCopy();
    // Reading mode on `surah`, chosen as the reader would, with verse `verse` shown (its last
    // verse when it has fewer), saying so when it has fewer.
    void goToVerse(const Surah& surah, int verse);
    void askForVerse();
    // What the surah copy window asks of the reading.
    void chooseSurah(int index);
    void showSurahVerses(const QString& surahText);
    void stepVerse(int step);
    void showVerse(qint64 ordinal);
    // The surah's current verse in the panes after `milliseconds`.
    void showVerseAfter(int milliseconds) { Timer6.arm(milliseconds); }

    void bindToSettingsRow();
    void writeCaptions(UiLanguage language, bool startUp);
    void describe();

  private:
    void chosen();
    void showCurrentVerse();
    // A stored surah position chosen in the surah box; one outside the list changes nothing.
    void selectSurahPosition(const QString& stored);

    QMainWindow& window_;
    Reads reads_;
    Tells tells_;
    UiLanguage language_ = UiLanguage::English;
    SurahBox* box_;
    QLineEdit *verseCount_, *verseUnit_;
    QPushButton* copyButton_;
    QLabel* ornament_;
    RecordGrid* grid_ = nullptr;
    QLabel *storedPosition_ = nullptr, *chosenPosition_ = nullptr;  // Label1, Label3
    PunctualTimer Timer6;
};
