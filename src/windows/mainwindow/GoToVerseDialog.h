#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QuranEngine;
struct Surah;

// Asks for a surah (number, Arabic name or transliteration) and a verse number, or for a juz or
// a page ("juz 15", "page 293") in the surah field, which goes to its first verse. Go closes it
// only when the surah field names a surah, or a juz or page that `engine` knows.
class GoToVerseDialog : public QDialog {
    Q_OBJECT

  public:
    // In the interface language in force, and its direction.
    explicit GoToVerseDialog(const QuranEngine& engine, QWidget* parent = nullptr);

    const Surah* surah() const { return surah_; }
    // The verse asked for: 1 for an empty or unreadable field.
    int verse() const;

    // Closes the dialog only when the surah field names a place to go to.
    void accept() override;

  private:
    QLineEdit* surahField_;
    QLineEdit* verseField_;
    QLabel* problem_;
    const QuranEngine& engine_;
    const Surah* surah_ = nullptr;
    std::optional<int> placeVerse_;  // the first verse of the juz or page asked for
};
