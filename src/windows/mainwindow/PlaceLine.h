#pragma once

#include <QCoreApplication>
#include <QObject>
#include <optional>

#include "data/VersePlaces.h"
#include "presentation/InterfaceLanguage.h"

class QLabel;
class QMainWindow;

// The status bar's line (Place1): where the verse in the panes lies in the mushaf, with the
// interface language's digits. Its captions are the main window's.
class PlaceLine : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Quran1)

  public:
    // The line goes into `window`'s status bar.
    explicit PlaceLine(QMainWindow& window);

    // The place of the verse shown; none clears the line.
    void show(const std::optional<VersePlace>& place);
    // The line again in `language`.
    void writeCaptions(UiLanguage language);
    // What a screen reader says of the status bar.
    void describe();

  private:
    QMainWindow& window_;
    QLabel* Place1;
    std::optional<VersePlace> shown_;
    UiLanguage language_ = UiLanguage::English;
};
