#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "data/VerseNoteStore.h"
#include "presentation/InterfaceLanguage.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QWidget;
class NoteEditor;
struct Surah;
struct VerseLists;

// The Notes menu of the main window and the mark beside its verse pane: bookmarks and notes on
// the verse shown, their list, export and import. Without a store (none could be kept) its
// items are disabled; why is told once the window is up. A note being written when the program
// is asked to end is kept as a draft, which the editor shows again at the next start.
class VerseNotesMenu : public QObject {
    Q_OBJECT

  public:
    using GoToVerse = std::function<void(const Surah& surah, int verse)>;

    // The menu goes at the end of `window`'s menu bar, the mark over the top of `verseFrame`.
    VerseNotesMenu(QMainWindow& window, QWidget& verseFrame, std::shared_ptr<VerseNoteStore> store,
                   const NotesFileProblem& storeProblem, const VerseLists& verseLists,
                   GoToVerse goToVerse);

    // The verse now in the panes, by its ordinal; 0 for none.
    void showVerse(qint64 ordinal);
    // In the interface language applied; the first one also tells what opening the store met,
    // and brings back a draft the last run kept.
    void writeCaptions(UiLanguage language);
    // Writes every bookmark and note to `path`, as CSV or JSON, and tells the reader how it went.
    void exportTo(const QString& path, bool asCsv);
    // Keeps the note in the editor, when it differs from the one stored, for the next start.
    void keepDraft();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void toggleBookmark();
    void editNote();
    // With the note stored, or the draft kept of it.
    void openEditor(int surah, int verse, const std::optional<QString>& draft);
    void bringBackDraft();
    void openList();
    void exportAll();
    void importFile();
    void showMark();
    void placeMark();
    void caption();
    void tell(const QString& text, bool problem);
    void tellStoreProblem();
    // Surah and verse of the verse shown; none without one.
    std::optional<std::pair<int, int>> verseShown() const;

    QMainWindow& window_;
    QWidget& verseFrame_;
    std::shared_ptr<VerseNoteStore> store_;
    const VerseLists& verseLists_;
    GoToVerse goToVerse_;
    UiLanguage language_ = UiLanguage::English;
    qint64 ordinal_ = 0;
    std::optional<NotesFileProblem> untold_;  // told once a language is applied
    bool captioned_ = false;

    QMenu* menu_;
    QAction *bookmark_, *note_, *list_, *export_, *import_;
    QLabel* mark_;
    QPointer<NoteEditor> editor_;
};
