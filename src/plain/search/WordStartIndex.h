#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <string_view>
#include <vector>

#include "database/SqliteDatabase.h"
#include "search/FieldColumn.h"

// Every word beginning of one field of a whole table, held in memory and ordered by the letters
// that follow it, so that the rows with a word (or run of words) beginning with a text are
// found by halving once ordered; until then the starts are looked through one by one, with the
// same outcome. Values are held folded, and the text looked for is folded alike.
class WordStartIndex {
  public:
    // False (with *why) when the table or field cannot be read.
    bool load(const SqliteDatabase& database, const QString& table, const QString& field,
              FieldColumn::Fold fold, QString* why);
    // Orders the starts by the letters that follow them: the costly part of making an index.
    void order();
    bool isOrdered() const { return ordered_; }

    size_t size() const { return rowIds_.size(); }
    qint64 rowId(size_t row) const { return rowIds_[row]; }

    // The rows one of whose words begins the run `head` (folded as the values are) begins, once
    // for every such word, in no set order.
    template <typename Visit>
    void forEachRowWithWordBeginning(QStringView head, Visit visit) const {
        forEachStart(head, [&](const Start& start, size_t) { visit(size_t(start.row)); });
    }
    // What a visit is told of a word found, without reading the text.
    struct WordFound {
        std::uint32_t letters;   // how long it is
        bool sameAsLastVisited;  // the word of the visit just before, at another place
    };
    // The same for each of `heads`, each word with its place (any number that grows along the
    // values, which wordNumber() turns into the word's number and wordAt() into the word), the
    // index of the head it begins with and what it is. Until ordered, the starts are looked
    // through once for all the heads.
    template <typename Visit>
    void forEachWordBeginning(const QStringList& heads, Visit visit) const {
        if (ordered_) {
            for (qsizetype head = 0; head < heads.size(); ++head) {
                // The same words are next to each other once ordered.
                size_t lastVisited = starts_.size();
                forEachStart(heads[head], [&](const Start& start, size_t at) {
                    const bool same = lastVisited + 1 == at && sameAsBefore_[at];
                    visit(size_t(start.row), start.offset, head, WordFound{start.letters, same});
                    lastVisited = at;
                });
            }
            return;
        }
        QStringList wanted;
        QString firstLetters;  // most starts begin with none of them
        for (const QString& head : heads) {
            wanted.append(fold_ ? fold_(head) : head);
            if (!wanted.back().isEmpty() && !firstLetters.contains(wanted.back().front()))
                firstLetters += wanted.back().front();
        }
        for (const Start& start : starts_) {
            if (!firstLetters.contains(text_[start.offset]))
                continue;
            const QStringView rest = from(start.offset);
            for (qsizetype head = 0; head < wanted.size(); ++head) {
                if (!wanted[head].isEmpty() && rest.startsWith(wanted[head]))
                    visit(size_t(start.row), start.offset, head, WordFound{start.letters, false});
            }
        }
    }
    // The number of the word at `place` of row `row` among all the words of the table, in
    // value order.
    std::uint32_t wordNumber(size_t row, std::uint32_t place) const;
    // The word found at `place` as held (folded), whole.
    QStringView wordAt(std::uint32_t place, const WordFound& found) const {
        return from(place).left(found.letters);
    }
    // How many words row `row` holds.
    std::uint32_t wordsIn(size_t row) const { return rowFirstWord_[row + 1] - rowFirstWord_[row]; }

  private:
    // How many letters from a word's start the order of the starts covers, so that texts that
    // repeat whole phrases are not compared at length.
    static constexpr qsizetype kOrderedUnits = 16;
    struct Start {
        std::uint32_t offset;  // into text_
        std::uint32_t row;
        std::uint32_t letters;  // the word's length
    };
    using StartRange =
        std::pair<std::vector<Start>::const_iterator, std::vector<Start>::const_iterator>;
    QStringView from(std::uint32_t offset) const;
    QStringView wordOf(const Start& start) const { return from(start.offset).left(start.letters); }

    template <typename Visit>
    void forEachStart(QStringView head, Visit visit) const {
        const QString wanted = fold_ ? fold_(head) : head.toString();
        if (wanted.isEmpty())
            return;
        if (!ordered_) {
            for (size_t at = 0; at < starts_.size(); ++at) {
                if (from(starts_[at].offset).startsWith(wanted))
                    visit(starts_[at], at);
            }
            return;
        }
        // The starts are ordered by their leading letters only; a longer head is looked for
        // among those that share its leading letters.
        const QStringView leading = QStringView(wanted).left(kOrderedUnits);
        const auto [first, last] = startsWithLeading(leading);
        for (auto it = first; it != last; ++it) {
            if (wanted.size() <= kOrderedUnits || from(it->offset).startsWith(wanted))
                visit(*it, size_t(it - starts_.begin()));
        }
    }
    std::u16string_view ordered(const Start& start) const;
    StartRange startsWithLeading(QStringView leading) const;

    FieldColumn::Fold fold_ = nullptr;
    std::vector<qint64> rowIds_;
    // Every value, folded, each closed by a character no word holds, and enough of those at
    // the end that every start has its ordered letters.
    QString text_;
    std::vector<Start> starts_;
    // Whether each start's word is the one of the start before it (only once ordered).
    std::vector<bool> sameAsBefore_;
    // Every start's offset in value order, and the number of each row's first word (and one
    // past the last row's words).
    std::vector<std::uint32_t> wordOffsets_;
    std::vector<std::uint32_t> rowFirstWord_;
    bool ordered_ = false;
};
