#pragma once

#include <QString>
#include <QStringView>

// How a search reads a text, alike for what is typed and what is stored. Every fold that leaves
// characters out also reads a run of blanks as one and drops blanks at the start, so that a
// character left out between blanks (a pause mark, a joiner) leaves no gap in a run of words.

// A character that goes on a word: a letter, a digit or a mark set on one.
bool isWordCharacter(QChar c);

// Tolerant matching's view of Arabic-script text: the alef forms read as alef, alef maksura
// and yeh with hamza as yeh, teh marbuta as heh, waw with hamza as waw; vowel marks, Quranic
// annotation marks, the superscript alef and tatweel are dropped. Everything else stays.
QString foldLetterForms(QStringView text);

// The letters Persian and Kurdish keyboards type for kaf, yeh and heh (keheh, farsi yeh, heh
// doachashmee) read as the Arabic letters of the corpus; blanks stay as they are.
QString foldKeyboardLetters(QStringView text);
// foldKeyboardLetters, the vowel marks, Quranic marks and tatweel left out as foldLetterForms
// leaves them out: a text written with some vowels read as readers type it.
QString foldKeyboardLettersAndVowels(QStringView text);
// foldKeyboardLetters, then foldLetterForms.
QString foldKeyboardLettersAndForms(QStringView text);

// Sorani as a Kurdish keyboard types it and as the Kurdish explanation stores it: the stored
// text writes ae as heh before a zero-width non-joiner, so ae reads as heh, and the zero-width
// (non-)joiners never part or join words. The keyboard letters fold as above.
QString foldSorani(QStringView text);
// foldSorani, the Sorani letters with a mark (reh with v, lam with v, yeh with v, oe) read as
// their Arabic letters, then foldLetterForms: so that an Arabic keyboard finds them.
QString foldSoraniAndForms(QStringView text);

// Latin and other cased letters without case; apostrophes (' and U+2019) are left out, so that
// "firaun" finds "Fir'aun", and a hyphen parts words as a blank does ("Most-Merciful").
QString foldEnglish(QStringView text);

// An Uthmani text as the copies write it without vowels: the signs over and under the letters,
// the tatweel that carries some and the small waw and yeh left out, and a pause mark standing
// alone leaving no word behind.
QString uthmaniLetters(QStringView text);
