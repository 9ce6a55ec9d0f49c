#pragma once

#include <QPlainTextEdit>

#include "copying/ShownText.h"

// A text field whose copies (Ctrl+C, the context menu, the mouse selection) carry the selected
// text exactly as it was written: the stock copy turns a no-break space into a blank, and the
// field shows a text of its own making (line breaks as paragraphs, runs of the other direction
// isolated, long paragraphs in pieces) that must not reach a copy. Edits in the field reach the
// written text too.
class WrittenTextEdit : public QPlainTextEdit {
    Q_OBJECT

  public:
    WrittenTextEdit(const QString& text, QWidget* parent);

    void setExactText(const QString& text);
    const QString& exactText() const { return shown_.written(); }
    // The selection as written, as a copy carries it.
    QString selectedWrittenText() const;
    // Where the written position `position` is shown, and the reverse.
    int shownPosition(qsizetype position) const { return int(shown_.shownPosition(position)); }
    qsizetype writtenPosition(int shown) const { return shown_.writtenPosition(shown); }

  protected:
    QMimeData* createMimeDataFromSelection() const override;

  private:
    void followEdit(int position, int removed, int added);

    ShownText shown_;
    bool filling_ = false;  // the field is being given a new text, which the shown text already is
};
