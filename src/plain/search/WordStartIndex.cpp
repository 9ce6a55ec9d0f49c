/*
 * Indexes where each word begins in one field of a table: load() folds every value and joins them
 * into text_, each closed by kValueEnd with padding at the end, recording each word's offset, row
 * and length. order() sorts those starts by the sixteen units that follow them, so
 * startsWithLeading() finds a text's starts by halving, while wordOffsets_ keeps value order for
 * wordNumber().
 */
#include "search/WordStartIndex.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "database/WhyFailed.h"
#include "search/LetterFolding.h"

namespace {

// Closes each value, so that no run of words reaches into the next row.
constexpr char16_t kValueEnd = u'\uFFFF';

std::u16string_view units(QStringView text) {
    return {text.utf16(), size_t(text.size())};
}

}  // namespace

bool WordStartIndex::load(const SqliteDatabase& database, const QString& table,
                          const QString& field, FieldColumn::Fold fold, QString* why) {
    fold_ = fold;
    SqliteStatement all = selectInRowidOrder(database, table, field);
    if (!all.isValid())
        return fail(why, database.lastError());
    while (all.step()) {
        const auto row = std::uint32_t(rowIds_.size());
        rowIds_.push_back(all.columnInt64(0));
        rowFirstWord_.push_back(std::uint32_t(starts_.size()));
        const QString value = fold ? fold(all.columnText(1)) : all.columnText(1);
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value[i].isLetterOrNumber() && (i == 0 || !isWordCharacter(value[i - 1]))) {
                qsizetype end = i;
                while (end < value.size() && isWordCharacter(value[end]))
                    ++end;
                starts_.push_back({std::uint32_t(text_.size() + i), row, std::uint32_t(end - i)});
            }
        }
        text_ += value;
        text_ += QChar(kValueEnd);
    }
    if (all.failed())
        return fail(why, database.lastError());
    // The padding lets order() read four units and ordered() sixteen past any start without
    // passing the end.
    text_ += QString(kOrderedUnits, QChar(kValueEnd));
    // The closing entry makes rowFirstWord_[row + 1] valid for the last row too.
    rowFirstWord_.push_back(std::uint32_t(starts_.size()));
    wordOffsets_.reserve(starts_.size());
    // Copied before order() reorders starts_, so these offsets stay ascending, as wordNumber's
    // lower_bound needs.
    for (const Start& start : starts_)
        wordOffsets_.push_back(start.offset);
    return true;
}

std::uint32_t WordStartIndex::wordNumber(size_t row, std::uint32_t place) const {
    // Looked for among the row's words only.
    const auto first = wordOffsets_.begin() + rowFirstWord_[row];
    const auto end = wordOffsets_.begin() + rowFirstWord_[row + 1];
    // Starts at offsets 0 and 3 in row 0 and 6 in row 1: row 0, place 3 gives word 1.
    return std::uint32_t(std::lower_bound(first, end, place) - wordOffsets_.begin());
}

// The first four letters, compared as one number, tell most starts apart at once.
void WordStartIndex::order() {
    struct Keyed {
        std::uint64_t leading;
        Start start;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(starts_.size());
    for (const Start& start : starts_) {
        std::uint64_t leading = 0;
        for (std::uint32_t i = 0; i < 4; ++i)
            leading = leading << 16 | std::as_const(text_)[start.offset + i].unicode();
        keyed.push_back({leading, start});
    }
    std::sort(keyed.begin(), keyed.end(), [this](const Keyed& a, const Keyed& b) {
        if (a.leading != b.leading)
            return a.leading < b.leading;
        return std::pair(ordered(a.start), a.start.offset) <
               std::pair(ordered(b.start), b.start.offset);
    });
    sameAsBefore_.assign(keyed.size(), false);
    for (size_t i = 0; i < keyed.size(); ++i) {
        starts_[i] = keyed[i].start;
        sameAsBefore_[i] = i > 0 && wordOf(starts_[i]) == wordOf(starts_[i - 1]);
    }
    ordered_ = true;
}

std::u16string_view WordStartIndex::ordered(const Start& start) const {
    return units(from(start.offset).left(kOrderedUnits));
}

QStringView WordStartIndex::from(std::uint32_t offset) const {
    return QStringView(text_).mid(offset);
}

WordStartIndex::StartRange WordStartIndex::startsWithLeading(QStringView leading) const {
    const std::u16string_view wanted = units(leading);
    // Needs order(): starts below `leading` come first, those beginning with it next; "aa", "ab
    // c", "abd", "ac" with "ab" gives "ab c" and "abd".
    const auto first = std::partition_point(starts_.begin(), starts_.end(),
                                            [&](const Start& s) { return ordered(s) < wanted; });
    const auto last = std::partition_point(first, starts_.end(), [&](const Start& s) {
        return ordered(s).substr(0, wanted.size()) == wanted;
    });
    return {first, last};
}
