#pragma once

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "data/Settings.h"
#include "engine/QuranEngine.h"
#include "platform/PunctualTimer.h"
#include "presentation/InterfaceLanguage.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class RecordGrid;
class RecordSource;
class SettingsRow;
class SettingsStore;

// The search: the search box (Text), the search button (Command1), the count line (Text3 in
// Picture1) with the hint of another search beside it, the result grid (DBGrid1) and the Search
// menu. Timer1 shows the current match, Timer11 the count line. Its captions are the main
// window's.
class SearchBar : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Quran1)

  public:
    // What it searches and where it keeps the search word, its choices and the match reached.
    struct Reads {
        QuranEngine& engine;
        RecordSource& results;
        SettingsRow& row;
        SettingsStore& store;
        bool placesKnown;   // without the places table no verse has a juz
        int countLineWait;  // milliseconds from a search to its count line
    };
    // What it tells the window: the panes to show, back to search mode (the search button),
    // and Go to Verse asked for.
    struct Tells {
        std::function<void(const PanesShown&)> showPanes;
        std::function<void()> backToSearch;
        std::function<void()> goToVerse;
    };
    // The button and the box go at the head of `frame`; the count line and the grid come with
    // addResults.
    SearchBar(QMainWindow& window, QWidget& frame, const Reads& reads, Tells tells);
    void addResults(QWidget& frame);
    // The Search menu at the end of the menu bar, its stored choices in force.
    void addMenu();

    QLineEdit* box() const { return box_; }
    QPushButton* button() const { return button_; }
    RecordGrid* grid() const { return grid_; }
    const QString& countWord() const { return countWord_; }

    // The stored word in the box, searched once as any change is; each change stored.
    void bindToSettingsRow();
    // The start-up step's search, the match reached at the last run made current again.
    void searchStoredWord();
    // The current match shown, and the count line, in a moment.
    void showMatchSoon() { Timer1.arm(1); }
    void showCountSoon() { Timer11.arm(1); }
    // Ctrl+F: the search box, in search mode, its word selected for the next one.
    void focusBox();
    void writeCaptions(UiLanguage language);
    // What a screen reader says of the box, the count line and the grid.
    void describe();
    // The grid shows an explanation's matched words in their context, a verse's row as it is,
    // or in the Uthmani script the Uthmani words holding its word, in the mushaf's font.
    void showMatchContextInGrid();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void boxChanged();
    // Up and Down in the box: the next or previous match.
    bool step(int key);
    void pressButton();
    void showMatch();
    void showCount();
    // When the search finds nothing, what another reading would find, in the hint.
    void offer(const std::optional<QuranEngine::Offer>& offer);
    void withdrawHint();
    void fitHint();
    // F8 or F9: the item the hint offers turned on, when it is the key's.
    void takeHint(Qt::Key key);
    void createScopeChoices();
    // A reading of the Search menu turned on or off: stored, applied, the word searched again.
    void chooseReading(const QAction& reading, const settings::Setting<settings::OnOff>& setting,
                       void (QuranEngine::*apply)(bool));
    void chooseSearchIn();
    void chooseScope();
    // The box's word searched again after a change of how it is searched.
    void searchAgain();
    void watchResults();
    void captionMenu();

    QMainWindow& window_;
    Reads reads_;
    Tells tells_;
    UiLanguage language_ = UiLanguage::English;
    QString countWord_;  // Text6: the count word of the interface language

    QPushButton* button_;
    QLineEdit* box_;
    QFrame* countFrame_ = nullptr;
    QLabel* countLine_ = nullptr;
    // Beside the count line, which it leaves as it is: what another search would find.
    QLabel* hint_ = nullptr;
    QAction* offered_ = nullptr;  // the item the hint offers, none without a hint
    RecordGrid* grid_ = nullptr;
    // The match stored at the last run, while the stored word's search waits to be read.
    std::optional<QString> matchAtStart_;

    QMenu* menu_ = nullptr;
    QAction *tolerant_ = nullptr, *attachedLetters_ = nullptr, *wordsInAnyOrder_ = nullptr,
            *goToVerse_ = nullptr;
    // The four choices of what the box searches, each naming its table (none: the verses).
    std::vector<std::pair<QAction*, QString>> searchIn_;
    // The three choices of where the search looks, each with its scope and how it is stored.
    struct ScopeChoice {
        QAction* choice;
        QuranEngine::Scope scope;
        QString stored;
    };
    std::vector<ScopeChoice> scopes_;
    PunctualTimer Timer1, Timer11;
};
