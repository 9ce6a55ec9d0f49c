#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Arabic writes some short words joined to the word after them: the conjunctions waw and feh,
// the prepositions beh, lam and kaf, their pairs, and alef with hamza asking a question. The
// article alef-lam keeps its letters after them, except after lam, where lam-lam is written.
// Each spelling of a word with letters attached: `attached` then `word` without its first
// `dropped` letters.
struct AttachedSpelling {
    QString attached;
    qsizetype dropped = 0;

    QString spell(QStringView word) const { return attached + word.mid(dropped).toString(); }
};

// Every spelling of `word` with attached letters, the word alone not among them. With
// `question`, also the question's alef with hamza: a search that reads it as alef cannot tell it
// from an alef that begins a word, and leaves it out.
const QList<AttachedSpelling>& attachedSpellings(QStringView word, bool question);
