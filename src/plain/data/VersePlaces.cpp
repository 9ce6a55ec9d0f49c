/*
 * Parses a reader's typed request for a juz or page, and holds the mushaf place of each verse,
 * read once from the places table into a vector indexed by ordinal minus one. read keeps the rows
 * only when they run 1, 2, 3 and so on without a gap or a repeat and number exactly as many as the
 * corpus has verses. Otherwise the object stays empty, and at, firstVerse and juzOf all answer
 * none. firstVerse and juzOf scan that vector linearly.
 */
#include "data/VersePlaces.h"

#include "corpus/SurahCatalogue.h"
#include "database/Schema.h"
#include "database/SqliteDatabase.h"
#include "database/TableRows.h"

using namespace Qt::StringLiterals;

namespace {

// The words each kind answers to, compared without case.
const QStringList kJuzWords = {u"juz"_s, u"جزء"_s, u"الجزء"_s, u"بەش"_s};
const QStringList kPageWords = {u"page"_s, u"صفحة"_s, u"الصفحة"_s, u"لاپەڕە"_s};

// The value of a run of decimal digits of any script; none for anything else or too long.
std::optional<int> digitsValue(QStringView digits) {
    // At most four digits keeps the value at or below 9999, so the sum below cannot overflow.
    if (digits.isEmpty() || digits.size() > 4)
        return std::nullopt;
    int value = 0;
    for (QChar c : digits) {
        // digitValue reads a digit of any script, so "٢٩٣" gives 293 just as "293" does.
        if (c.digitValue() < 0)
            return std::nullopt;
        value = value * 10 + c.digitValue();
    }
    return value;
}

}  // namespace

std::optional<PlaceAsked> parsePlaceAsked(QStringView text) {
    text = text.trimmed();
    // Walks back from the end over the trailing digits; for "juz 15" it stops at 4, giving the
    // number 15 and the word "juz".
    qsizetype digitsStart = text.size();
    while (digitsStart > 0 && text[digitsStart - 1].digitValue() >= 0)
        --digitsStart;
    // With no trailing digit the slice is empty and gives none. A bare "15" leaves the word empty
    // and is refused below.
    const std::optional<int> number = digitsValue(text.sliced(digitsStart));
    const QStringView word = text.first(digitsStart).trimmed();
    if (!number || word.isEmpty())
        return std::nullopt;
    // The whole word must match one entry, without regard to case: "JUZ" matches, "juzz" does not.
    const auto names = [word](const QStringList& words) {
        return words.contains(word.toString(), Qt::CaseInsensitive);
    };
    if (names(kJuzWords))
        return PlaceAsked{PlaceAsked::Kind::Juz, *number};
    if (names(kPageWords))
        return PlaceAsked{PlaceAsked::Kind::Page, *number};
    return std::nullopt;
}

VersePlaces VersePlaces::read(const SqliteDatabase& database) {
    VersePlaces places;
    std::vector<VersePlace> read;
    const bool whole = readTableRows(
        database, schema::kPlacesTable,
        {schema::kOrdinal, schema::kJuz, schema::kQuarter, schema::kPage, schema::kSajda},
        schema::kOrdinal, [&read](const SqliteStatement& row) {
            // Columns follow the field list: 0 ordinal, 1 juz, 2 quarter, 3 page, 4 sajda. Each
            // row must carry the ordinal one past the count read so far, so the first row must be
            // 1.
            if (row.columnInt64(0) != qint64(read.size()) + 1)
                return false;  // a gap or a repeat: no place is trusted
            // Any nonzero sajda value counts as a sajda.
            read.push_back({int(row.columnInt64(1)), int(row.columnInt64(2)),
                            int(row.columnInt64(3)), row.columnInt64(4) != 0});
            return true;
        });
    // A run that is whole but short or long, such as one missing the last verse, is dropped too.
    if (whole && read.size() == std::size_t(SurahCatalogue::kVerseCount))
        places.places_ = std::move(read);
    return places;
}

std::optional<VersePlace> VersePlaces::at(qint64 ordinal) const {
    // Ordinal 1 is index 0; an empty store refuses every ordinal.
    if (ordinal < 1 || ordinal > qint64(places_.size()))
        return std::nullopt;
    return places_[std::size_t(ordinal - 1)];
}

std::optional<qint64> VersePlaces::firstVerse(const PlaceAsked& asked) const {
    const bool juz = asked.kind == PlaceAsked::Kind::Juz;
    // Scanning from ordinal 1 finds the lowest ordinal with that number. A number no verse has,
    // such as page 0 or 605, gives none.
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if ((juz ? places_[i].juz : places_[i].page) == asked.number)
            return qint64(i) + 1;
    }
    return std::nullopt;
}

std::optional<OrdinalRange> VersePlaces::juzOf(qint64 ordinal) const {
    const std::optional<VersePlace> place = at(ordinal);
    if (!place)
        return std::nullopt;
    // A juz is one run of verses: the data tool writes its starts increasing.
    OrdinalRange range{ordinal, ordinal};
    // places_[first - 2] is the verse just before `first`. Each loop widens the range while the
    // neighbour shares the juz, stopping at ordinal 1 or at the last verse.
    while (range.first > 1 && places_[std::size_t(range.first - 2)].juz == place->juz)
        --range.first;
    while (range.last < qint64(places_.size()) &&
           places_[std::size_t(range.last)].juz == place->juz)
        ++range.last;
    return range;
}
