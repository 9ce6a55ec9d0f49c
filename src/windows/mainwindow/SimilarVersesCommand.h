#pragma once

#include <QObject>
#include <functional>

#include "data/SimilarVerses.h"
#include "presentation/InterfaceLanguage.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QWidget;
struct Surah;
struct VerseLists;

// View → Similar verses (Ctrl+L): the verses a memoriser may confuse with the verse in the
// panes, listed with their differences marked; the one chosen is shown. The status bar says how
// many there are, nothing when there are none.
class SimilarVersesCommand : public QObject {
    Q_OBJECT

  public:
    using GoToVerse = std::function<void(const Surah& surah, int verse)>;

    // The item goes at the end of `viewMenu`, the count into `window`'s status bar; the list
    // writes verses in `versePane`'s font.
    SimilarVersesCommand(QMainWindow& window, QMenu& viewMenu, const QWidget& versePane,
                         SimilarVerses similar, const VerseLists& verseLists, GoToVerse goToVerse);

    // The verse now in the panes, by its ordinal; 0 for none.
    void showVerse(qint64 ordinal);
    void writeCaptions(UiLanguage language);

  private:
    void openList();
    void showCount();

    QMainWindow& window_;
    const QWidget& versePane_;
    const SimilarVerses similar_;
    const VerseLists& verseLists_;
    GoToVerse goToVerse_;
    UiLanguage language_ = UiLanguage::English;
    qint64 ordinal_ = 0;
    QAction* open_;
    QLabel* count_;
};
