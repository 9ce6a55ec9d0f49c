#pragma once

#include <QObject>
#include <functional>

#include "data/RecitationPlaylist.h"
#include "presentation/InterfaceLanguage.h"

class QAction;
class QActionGroup;
class QLabel;
class QMainWindow;
class QMediaPlayer;
class QMenu;
class SettingsStore;
struct Surah;

// The Recitation menu: the reader's own recordings of single verses (RecitationPlaylist.h),
// from a folder the reader chooses, which is kept. This verse, from here to the surah's end, a
// verse or a range of verses repeated; the panes follow the verse recited and the status bar
// says which it is. A verse without a recording is named and skipped.
class RecitationMenu : public QObject {
    Q_OBJECT

  public:
    using GoToVerse = std::function<void(const Surah& surah, int verse)>;

    // The menu goes at the end of `window`'s menu bar, the line saying what plays into its
    // status bar.
    RecitationMenu(QMainWindow& window, SettingsStore& store, GoToVerse goToVerse);

    // The verse now in the panes, by its ordinal; 0 for none.
    void showVerse(qint64 ordinal);
    void writeCaptions(UiLanguage language);
    // Uses the recordings of `folder` from now on, and keeps it for the next start.
    void setFolder(const QString& folder);
    // Recites `playlist` from its first verse, the panes following.
    void play(const RecitationPlaylist& playlist);

  signals:
    // A verse's recording started.
    void verseStarted(qint64 ordinal);
    // The last verse was recited, or the recitation stopped.
    void ended();

  private:
    void chooseFolder();
    void playVerse();
    void playFromHere();
    void repeatVerse();
    void repeatRange();
    void pauseOrResume();
    void stop();
    // Starts the verse due, skipping those without a recording; ends after the last.
    void startCurrent();
    void next();
    void enableItems();
    void caption();
    void tell(const QString& text);
    QMediaPlayer& player();

    QMainWindow& window_;
    SettingsStore& store_;
    GoToVerse goToVerse_;
    UiLanguage language_ = UiLanguage::English;
    qint64 ordinal_ = 0;
    QString folder_;
    RecitationPlaylist playlist_;
    bool reciting_ = false;
    bool paused_ = false;

    QMenu* menu_;
    QMenu* speedMenu_;
    QAction *howTo_, *choose_, *playVerse_, *playFromHere_, *repeatVerse_, *repeatRange_;
    QAction *pause_, *stop_;
    QActionGroup* speeds_;
    QLabel* status_;
    QMediaPlayer* player_ = nullptr;  // made at the first recitation
};
