#pragma once

#include <QDialog>
#include <optional>

#include "presentation/InterfaceLanguage.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class VerseNoteStore;
struct VerseLists;

// The reader's bookmarks and notes listed: reference, the verse's opening and the note. Typing
// filters the list; Enter or a double click closes it on the verse chosen, Delete (the key or
// the button) removes a note from the store at once.
class NotesWindow : public QDialog {
    Q_OBJECT

  public:
    NotesWindow(VerseNoteStore& store, const VerseLists& verseLists, UiLanguage language,
                QWidget* parent = nullptr);

    // "Al-Baqarah 255" in English, the surah's Arabic name in the other languages.
    static QString reference(int surah, int verse, UiLanguage language);

    // The surah and verse chosen, once the window was accepted.
    std::optional<std::pair<int, int>> chosen() const { return chosen_; }

  signals:
    void noteRemoved();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fill();
    void filter(const QString& typed);
    // Surah and verse of the note listed in `row`.
    std::pair<int, int> verseOf(int row) const;
    void goToCurrent();
    void removeCurrent();

    VerseNoteStore& store_;
    const VerseLists& verseLists_;
    const UiLanguage language_;
    QLineEdit* filter_;
    QTableWidget* list_;
    QPushButton* remove_;
    QLabel* unlisted_;  // tells of rows that name no verse
    std::optional<std::pair<int, int>> chosen_;
};
