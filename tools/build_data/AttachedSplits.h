#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// Decides, once at build time, where a text word may be found through letters attached before
// it (AttachedLetters.h): a split is accepted where the rest is a word the text itself uses
// standing alone (or such a word with a pronoun or a plural ending, or one with the article
// that follows other attached letters too) and a reader would take the word for the rest with
// letters before it:
// - the question's alef only before waw or feh, lam-mim, laisa or a hamza (never أنزل);
// - a preposition never before a bare pronoun ending (لهم, بكم), and a rest of one or two
//   letters only after waw or feh unless the vowels show it a word (برب, not كرب);
// - where the text is vowelled, each attached letter carries its own vowel (the conjunctions,
//   kaf and the question's alef fatha, beh kasra, lam either), and the rest begins as the word
//   alone does: كُلّه is not ك + له, بَعد not ب + عد, أُولو not أ + و + لو, وَعَدَكم not و + عدكم.
//   A long rest the text never uses alone is taken on the vowels' word; a short one where the
//   text vowels it alike with the article, with one letter less, or after the lam of purpose
//   in another person (وَلَاتَ, فَذَٰلِكُنَّ, لِنُفْسِدَ), or where beh or kaf puts a word the
//   text has nowhere else in the genitive (كَلَمْحِ).
// Each word's accepted splits are bits AttachedSpelling::splitBitOf(letters, dropped).
class AttachedSplits {
  public:
    // One word of the text in order: as searched, and with its vowel marks (empty: unknown).
    struct Word {
        QString clean;
        QString vowelled;
    };
    // A word `vowelled` decided (the verses' words, with their vowels) keeps the splits it
    // accepted anywhere there: what the vowels tell holds for an unvowelled text too.
    explicit AttachedSplits(const std::vector<Word>& words,
                            const AttachedSplits* vowelled = nullptr);

    // The accepted splits of the words given, in their order.
    const std::vector<quint16>& splits() const { return splits_; }

  private:
    // A letter and the vowel marks on it, as a sorted string.
    struct Letter {
        QChar letter;
        QString marks;
    };
    using Letters = std::vector<Letter>;
    static Letters letters(const QString& vowelled);
    // A short word's letters and marks from `from` on, its last letter's vowel left out (it
    // changes with the sentence), its shadda kept.
    static QString shortSpelling(const Letters& letters, size_t from);
    // The letters from `from` on, without their marks.
    static QString bareLetters(const Letters& letters, size_t from);
    void learn(const std::vector<Word>& words);
    quint16 accepted(const QString& word, const Letters& vowels) const;
    bool accepts(const QString& word, const Letters& vowels, const QString& attached,
                 qsizetype dropped) const;
    // The word of the vocabulary `rest` is, or is made from; empty when none.
    QString knownStem(const QString& rest, qsizetype dropped) const;
    // Where the vowels show the letters before it attached, a short rest (`vowels` from `from`)
    // the text never uses alone is still a word when the text uses it, vowelled alike, with the
    // article (وَلَاتَ: اللات; after a conjunction also without its tanween's alef, وَقَمَرًا:
    // الْقَمَرَ), with one letter less (فَذَٰلِكُنَّ: ذَٰلِكَ) or, after the lam of purpose, in
    // another person (لِنُفْسِدَ: يُفْسِدُ); empty when none.
    QString vowelledStem(const Letters& vowels, size_t from) const;
    // Whether `word`, vowelled, is the preposition beh or kaf before a short noun in the
    // genitive (كَلَمْحِ, بِسَبَبٍ): the noun's first letter neither a bare alef nor doubled, its
    // last with kasra, and `word` no word the text uses after other letters nor one with teh
    // marbuta after a word of the text (كَثِيرَةٍ).
    bool isGenitiveAfter(const QString& word, const Letters& vowels, const QString& attached) const;
    // Whether the vowels from `from` on, after a conjunction, begin a word that no word whose own
    // first letter is waw or feh begins so: the imperative's bare alef before a silent letter
    // (وَاعْفُ) or its silent hamza (فَأْتِنَا), the lam of command before a person (وَلْيَتَّقِ),
    // a person with its vowel and no alef after it (وَيَسْفِكُ, فَتَرَاهُ) or a hollow verb's past
    // where the text has the verb in a person (وَحَاقَ: يَحِيقُ), both unless the word's first
    // letters are its own (ownLetters), a damma but before waw (وَرُبَاعَ, not وَدُودٌ), a fatha
    // before a shadda (وَعَدَّهُمْ, not وَعَدَهُمْ), a defective verb's past where the text has its
    // letters with alef (وَرَبَتْ: رِبًا), or the imperative of a verb the text uses in a person,
    // its first letter voiced alike (وَعِدْهُمْ: يَعِدُهُمُ).
    bool beginsAWordAfterConjunction(const Letters& vowels, size_t from) const;
    // Whether the conjunction's letter and the two after it (`vowels` from `from` - 1) begin a
    // word the text has after the article (فَتَنَّا: الفتنة) or, `orAfterAPreposition`, after
    // beh, lam or kaf (فَتَاهَا: لِفَتَاهُ): there they are the word's own. Many words begin with
    // those three letters as their own (لونها), so a person's letter asks the article only.
    bool ownLetters(const Letters& vowels, size_t from, bool orAfterAPreposition) const;
    // Whether `stem` from its letter `skipped` on, but for its last letter's vowel, is vowelled
    // somewhere as `rest` is from `from`.
    bool vowelledAlike(const QString& stem, qsizetype skipped, const Letters& rest,
                       size_t from) const;

    QSet<QString> vocabulary_;
    QSet<QString> endings_;       // the last three letters or more of a word after its first
    QSet<QString> beginnings_;    // the first four letters of a word
    QSet<QString> articleUnits_;  // rests with the article that follow two kinds of letters
    // The first three letters of the words after the article, and after a preposition.
    QSet<QString> afterTheArticle_;
    QSet<QString> afterAPreposition_;
    // Whether a word alone begins with a vowel, without one, or both (bits kVoiced, kSilent).
    QHash<QString, quint8> firstVoiced_;
    QHash<QString, QSet<QString>> shortVowels_;   // a short word as vowelled alone
    QHash<QString, QList<Letters>> vowelsAlone_;  // a longer word as vowelled alone
    std::vector<quint16> splits_;
    QHash<QString, quint16> byWord_;  // every split each word accepted somewhere
};
