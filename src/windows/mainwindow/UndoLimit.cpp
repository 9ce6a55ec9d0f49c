#include "mainwindow/UndoLimit.h"

#include <QLineEdit>
#include <algorithm>

namespace {

// The characters a change removed and inserted: what lies between the texts' common start
// and common end.
qsizetype changedCharacters(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return (before.size() - start - end) + (after.size() - start - end);
}

// Drops the field's history; the text is the same, so no change is announced.
void forgetHistory(QLineEdit* field) {
    const int cursor = field->cursorPosition();
    const int start = field->selectionStart();
    const int length = field->selectionLength();
    field->setText(field->text());
    if (length == 0)
        field->setCursorPosition(cursor);
    else if (cursor == start)
        field->setSelection(start + length, -length);
    else
        field->setSelection(start, length);
}

}  // namespace

void limitUndo(QLineEdit* field, qsizetype characters) {
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [field, characters, kept = qsizetype(0), last = field->text()]() mutable {
                         // A change whose handlers changed the field again is stale: the nested one
                         // counted.
                         const QString text = field->text();
                         if (text == last)
                             return;
                         kept = field->isUndoAvailable() ? kept + changedCharacters(last, text) : 0;
                         last = text;
                         if (kept > characters) {
                             forgetHistory(field);
                             kept = 0;
                         }
                     });
}
