#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

#include "engine/MatchedWords.h"

class SqliteDatabase;

// The verses in the Uthmani script of the search database's table Uthmani, read once, with which
// Uthmani words each word of the clean text is part of. A database without the table, or with
// one that does not hold every verse, gives none.
class UthmaniVerses {
  public:
    static UthmaniVerses read(const SqliteDatabase& database);

    bool isEmpty() const { return texts_.isEmpty(); }
    // Entry i is the text of ordinal i + 1.
    const QStringList& texts() const { return texts_; }
    // The Uthmani words of verse `ordinal` holding the `count` clean words that begin
    // `fromMatch`, the clean verse from a matched word to its end, as spans of the Uthmani
    // text. Empty outside the corpus.
    QList<TextSpan> wordsHolding(qint64 ordinal, QStringView fromMatch, int count) const;

  private:
    struct Held {
        int first = 0;
        int last = 0;
    };
    QStringList texts_;
    std::vector<std::vector<Held>> held_;  // per verse, per clean word
};
