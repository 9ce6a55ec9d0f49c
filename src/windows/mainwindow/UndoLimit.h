#pragma once

#include <QtGlobal>

class QLineEdit;

// Bounds what a text field keeps for undo. A field keeps a step for every character typed,
// removed or pasted for as long as it lives, so a search box typed into all day grows without
// end. Once the characters changed since its history began pass `characters`, the history is
// dropped after that change, the text, cursor and selection kept.
void limitUndo(QLineEdit* field, qsizetype characters);
