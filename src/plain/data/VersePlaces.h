#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

#include "search/OrdinalRange.h"

class SqliteDatabase;

// Where a verse lies in the 604-page Madani mushaf.
struct VersePlace {
    int juz = 0;      // 1-30
    int quarter = 0;  // hizb quarter, 1-240
    int page = 0;     // 1-604
    bool sajda = false;

    bool operator==(const VersePlace&) const = default;
};

// A juz or a page a reader asks for: "juz 15", "page 293", or their Arabic and Sorani words
// (جزء, الجزء, صفحة, الصفحة, بەش, لاپەڕە), with Latin or Arabic-Indic digits.
struct PlaceAsked {
    enum class Kind { Juz, Page };
    Kind kind = Kind::Juz;
    int number = 0;
};
std::optional<PlaceAsked> parsePlaceAsked(QStringView text);

// The places of the search database's table Places, one per verse ordinal, read once. A
// database without the table, or with a table that does not cover every verse, gives none.
class VersePlaces {
  public:
    static VersePlaces read(const SqliteDatabase& database);

    bool isEmpty() const { return places_.empty(); }
    // None outside the corpus or without the table.
    std::optional<VersePlace> at(qint64 ordinal) const;
    // The ordinal of the first verse of that juz or page; none outside their range.
    std::optional<qint64> firstVerse(const PlaceAsked& asked) const;
    // The verses of the juz the verse of this ordinal lies in; none outside the corpus.
    std::optional<OrdinalRange> juzOf(qint64 ordinal) const;

  private:
    std::vector<VersePlace> places_;  // index = ordinal - 1
};
