#pragma once

#include <QtGlobal>
#include <unordered_map>
#include <vector>

class SqliteDatabase;

// A verse a memoriser may confuse with another, and how alike the two are (1-100).
struct SimilarVerse {
    qint64 ordinal = 0;
    int score = 0;
};

// The search database's table Similar, read once: for each verse, the verses like it, the most
// alike first. A database without the table gives none.
class SimilarVerses {
  public:
    static SimilarVerses read(const SqliteDatabase& database);

    // None for a verse like no other, or outside the corpus.
    const std::vector<SimilarVerse>& of(qint64 ordinal) const;

  private:
    std::unordered_map<qint64, std::vector<SimilarVerse>> similar_;
};
