#pragma once

#include <QObject>
#include <array>

#include "engine/VerseReveal.h"
#include "presentation/InterfaceLanguage.h"

class QAction;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class VersePanes;
struct VerseLists;

// View → Hide the verse (Ctrl+H): the verse pane keeps its words in place but draws them as
// blanks to fill, for reciting from memory; F2 shows the next word, Shift+F2 the whole verse,
// and the next verse shown is hidden again. The explanations can be hidden with it. Only the
// drawing changes: the panes' text, and so every copy, stays whole.
class HiddenVerseMode : public QObject {
    Q_OBJECT

  public:
    // The items go at the end of `viewMenu`.
    HiddenVerseMode(QMainWindow& window, QMenu& viewMenu, const VersePanes& panes,
                    const VerseLists& verseLists);

    // The verse now in the panes, by its ordinal; 0 for none. Another verse is hidden again.
    void showVerse(qint64 ordinal);
    void writeCaptions(UiLanguage language);

  private:
    void turn(bool on);
    void revealWord();
    void revealVerse();
    // Draws the panes as the mode and the words shown say.
    void draw();
    // The words of the verse shown hidden again.
    void hideAgain();

    QMainWindow& window_;
    QPlainTextEdit& versePane_;
    const std::array<QPlainTextEdit*, 3> explanationPanes_;
    const VerseLists& verseLists_;
    qint64 ordinal_ = 0;
    VerseReveal reveal_;
    bool drawnHidden_ = false;  // some pane drawn with hidden words, to be drawn whole again
    QAction *hide_, *withExplanations_, *revealWord_, *revealVerse_;
};
