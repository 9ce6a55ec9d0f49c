/*
 * Keeps the field's shown text and the written text in step. setExactText has shown_ turn the
 * written text into what the field shows. Each later edit reaches shown_ through the document's
 * contentsChange, and copies map the selection back to written text.
 */
#include "copying/WrittenTextEdit.h"

#include <QMimeData>
#include <QTextCursor>

WrittenTextEdit::WrittenTextEdit(const QString& text, QWidget* parent) : QPlainTextEdit(parent) {
    setExactText(text);
    connect(document(), &QTextDocument::contentsChange, this, &WrittenTextEdit::followEdit);
}

void WrittenTextEdit::setExactText(const QString& text) {
    // setPlainText raises contentsChange, and shown_ already holds this text, so followEdit must
    // skip it.
    filling_ = true;
    setPlainText(shown_.setWritten(text));
    filling_ = false;
}

void WrittenTextEdit::followEdit(int position, int removed, int added) {
    if (filling_)
        return;
    // The document counts a closing paragraph separator that no text holds.
    const int end = std::min(position + added, document()->characterCount() - 1);
    QTextCursor cursor(document());
    cursor.setPosition(std::min(position, end));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    shown_.replace(position, removed, cursor.selectedText());
}

QString WrittenTextEdit::selectedWrittenText() const {
    const QTextCursor cursor = textCursor();
    return shown_.writtenBetween(cursor.selectionStart(), cursor.selectionEnd());
}

QMimeData* WrittenTextEdit::createMimeDataFromSelection() const {
    auto* mime = new QMimeData;
    mime->setText(selectedWrittenText());
    return mime;
}
