#pragma once

// Makes every line edit answer a screen reader's questions about the character, word, sentence
// or line at, before or after a place in its text through this program's own account: Qt's
// loops without end when asked for the word or sentence at the end of a line edit's text, which
// a screen reader asks whenever the caret reaches the end. A line edit that takes the focus
// is told focused before its caret's move is told. Takes effect for the line edits a screen reader
// meets from now on.
void hearLineEditsToTheirEnd();
