#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "corpus/PaneTexts.h"
#include "data/Settings.h"
#include "engine/QuranEngine.h"
#include "platform/PunctualTimer.h"

class ClientArea;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class SettingsRow;

// The four panes (the verse, the Arabic, Kurdish and English explanations) with the style
// controls under each: what they show, the words marked, their text directions, fonts, sizes,
// bold and colours. Its captions are the main window's.
//   Text4 the verse pane (Combo2 font, Combo6 size, Check0 bold), Te1 the Arabic explanation
//   (Combo3, Combo7, Check1), TE2 the Kurdish one (Combo4, Combo8, Check3), TE3 the English one
//   (Combo5, Combo9, Check2). Timer2 applies the styles, Timer5 turns the text directions.
class VersePanes : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Quran1)

  public:
    enum Pane : std::size_t { Verse, Arabic, Kurdish, English };
    // The frames the panes go in, one a pane.
    using Frames = std::array<QWidget*, 4>;
    // Told when the panes show another verse: its ordinal (0 for none) and where it lies.
    using VerseShown = std::function<void(qint64 ordinal, const std::optional<VersePlace>&)>;
    VersePanes(QObject& window, const Frames& frames, SettingsRow& row, VerseShown verseShown);

    // What is none in `shown` stays as the panes have it.
    void show(const PanesShown& shown);
    void empty();
    // The texts last written into the panes, which the copies take exactly as written: a
    // pane's read-back turns a no-break space into a blank.
    const PaneTexts& shown() const { return shown_; }

    QPlainTextEdit* pane(Pane pane) const { return panes_[pane]; }
    std::array<QPlainTextEdit*, 4> panes() const { return panes_; }
    // A pane and the style controls under it, in the Tab round's order.
    std::array<QWidget*, 4> paneRound(Pane pane) const;
    QString verseFontName() const;
    // How the panes and the controls under them follow a client area larger or smaller.
    void follow(ClientArea& client);

    // The stored styles in the controls, and each change stored.
    void bindToSettingsRow();
    void applyStyles();
    void applyStylesSoon() { Timer2.arm(1); }
    // What the verse pane's chosen font becomes in the script shown.
    void adjustVerseFont(std::function<QFont(const QFont&)> adjust) {
        adjustVerseFont_ = std::move(adjust);
    }
    // The factory fonts, sizes and bold, applied at once.
    void resetStyles();
    // Each pane's text direction, after `milliseconds`.
    void turnTextDirectionsAfter(int milliseconds) { Timer5.arm(milliseconds); }
    // The panes with their marks painted in the page theme in force.
    void colour();
    void writeCaptions();
    // What a screen reader says of the panes and their style controls.
    void describe();

  private:
    struct Style;
    std::array<Style, 4> styles() const;
    void fillStyleLists();
    void connectStyleTriggers();
    void turnTextDirections();
    void markVerse(const QList<TextSpan>& spans);
    void markExplanations(const ExplanationMarks& marks);

    SettingsRow& row_;
    VerseShown verseShown_;
    std::function<QFont(const QFont&)> adjustVerseFont_;
    std::array<QPlainTextEdit*, 4> panes_{};
    std::array<QComboBox*, 4> fontLists_{};
    std::array<QComboBox*, 4> sizeLists_{};
    std::array<QCheckBox*, 4> boldBoxes_{};
    PaneTexts shown_;
    PunctualTimer Timer2, Timer5;
};
