#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Arabic writes some short words joined to the word after them: the conjunctions waw and feh,
// the prepositions beh, lam and kaf, their pairs, and alef with hamza asking a question (alone
// or before waw or feh). The article alef-lam keeps its letters after them, except after lam,
// where lam-lam is written, and lam-lam-lam as lam-lam (لله); the question's alef before the
// article is alef with madda (آلله).
// Each spelling of a word with letters attached: `attached` then `word` without its first
// `dropped` letters.
struct AttachedSpelling {
    QString attached;
    qsizetype dropped = 0;

    bool operator==(const AttachedSpelling&) const = default;
    QString spell(QStringView word) const { return attached + word.mid(dropped).toString(); }
    // The spelling's place in a word's set of accepted splits (see AttachedSplits in the data
    // tool): a text word is found through a spelling only where its bit is set.
    int splitBit() const { return splitBitOf(attached.size(), dropped); }
    static int splitBitOf(qsizetype attached, qsizetype dropped) {
        return int(attached - 1 + 3 * dropped);
    }
};

// Every spelling of `word` with attached letters, the word alone not among them. With
// `lettersFolded`, as a search that reads the alef forms as alef sees them: the question's alef
// is a bare alef there, and before the article it makes the word itself.
const QList<AttachedSpelling>& attachedSpellings(QStringView word, bool lettersFolded);
