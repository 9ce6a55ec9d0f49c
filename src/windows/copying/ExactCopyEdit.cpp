/*
 * Builds the copy's plain text from the cursor's selection, writing each paragraph separator as CR
 * LF.
 */
#include "copying/ExactCopyEdit.h"

#include <QMimeData>

QMimeData* ExactCopyEdit::createMimeDataFromSelection() const {
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    auto* mime = new QMimeData;
    mime->setText(text);
    return mime;
}
