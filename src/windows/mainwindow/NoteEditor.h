#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class VerseNoteStore;

// The note on one verse, for writing. Save stores it and closes; when the store refuses it
// (another program's lock outlasting the wait, a full disk, a write-protected file) the editor
// stays open with the text, says why, and Save becomes Retry.
class NoteEditor : public QDialog {
    Q_OBJECT

  public:
    // `stored` is the note as the store holds it; `text` what the editor starts with.
    NoteEditor(VerseNoteStore& store, int surah, int verse, const QString& reference,
               const QString& stored, const QString& text, QWidget* parent);

    int surah() const { return surah_; }
    int verse() const { return verse_; }
    QString text() const;
    // True when the text differs from the note stored.
    bool isUnsaved() const;
    // Tells, above the buttons, why the editor opened by itself.
    void tell(const QString& notice);

  public slots:
    void accept() override;

  private:
    VerseNoteStore& store_;
    const int surah_;
    const int verse_;
    const QString stored_;
    QPlainTextEdit* edit_;
    QLabel* notice_;
    QPushButton* save_;
};
