#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "data/SimilarVerses.h"
#include "presentation/InterfaceLanguage.h"

class QTableWidget;
struct VerseLists;

// The verses like the verse shown, the most alike first: each with its reference and its text
// in the verse pane's font, the words it has beyond what it shares with the verse marked.
// Enter, a double click or "Go to verse" closes it on the verse chosen.
class SimilarVersesWindow : public QDialog {
    Q_OBJECT

  public:
    SimilarVersesWindow(qint64 ordinal, const std::vector<SimilarVerse>& similar,
                        const VerseLists& verseLists, const QFont& verseFont, UiLanguage language,
                        QWidget* parent = nullptr);

    // The ordinal of the verse chosen, once the window was accepted.
    std::optional<qint64> chosen() const { return chosen_; }

    // "Al-Baqarah 58" in English, the surah's Arabic name in the other languages.
    static QString reference(qint64 ordinal, UiLanguage language);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void goToCurrent();

    QTableWidget* list_;
    std::optional<qint64> chosen_;
};
