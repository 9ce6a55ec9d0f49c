#include "copying/ShownText.h"

#include <algorithm>

#include "copying/CopyOptions.h"
#include "copying/OppositeRuns.h"
#include "copying/TextParagraphs.h"

namespace {

// A paragraph longer than this is shown in pieces of about the shorter length: laying out a
// piece takes a few milliseconds, a whole surah with its explanations a third of a second.
constexpr qsizetype kLongParagraph = 4000;
constexpr qsizetype kPieceLength = 2000;
// Where no verse begins for this long, a piece ends at any blank.
constexpr qsizetype kLongestPiece = 4 * kPieceLength;

bool opens(QChar c) {
    return c == u'(' || c == u'[' || c == kOrnateOpening;
}

bool closes(QChar c) {
    return c == u')' || c == u']' || c == kOrnateClosing;
}

// The places where a long paragraph's shown pieces begin: before a verse, that is a letter of
// the paragraph's own direction after a blank that follows a closing bracket outside every
// other bracket, never inside an isolated run.
std::vector<qsizetype> pieceStarts(QStringView paragraph, const QList<OppositeRun>& runs) {
    std::vector<qsizetype> starts;
    if (paragraph.size() <= kLongParagraph)
        return starts;
    const Strong own = paragraph.isRightToLeft() ? Strong::Right : Strong::Left;
    qsizetype pieceStart = 0;
    int depth = 0;
    QChar lastMark;  // the last character that is not a blank
    auto run = runs.cbegin();
    for (qsizetype k = 1; k < paragraph.size(); ++k) {
        const QChar before = paragraph[k - 1];
        if (opens(before))
            ++depth;
        else if (closes(before))
            depth = std::max(0, depth - 1);
        if (!before.isSpace())
            lastMark = before;
        while (run != runs.cend() && run->start + run->length <= k)
            ++run;
        const bool inRun = run != runs.cend() && run->start < k;
        const qsizetype length = k - pieceStart;
        if (inRun || !before.isSpace() || paragraph[k].isSpace() || length < kPieceLength)
            continue;
        const bool verseStarts = depth == 0 && closes(lastMark) && strongness(paragraph[k]) == own;
        if (verseStarts || length >= kLongestPiece) {
            starts.push_back(k);
            pieceStart = k;
        }
    }
    return starts;
}

}  // namespace

QString ShownText::setWritten(const QString& written) {
    written_ = written;
    shown_.clear();
    shown_.reserve(written.size() + written.size() / 64);
    marks_.clear();
    for (const TextParagraph& paragraph : paragraphsIn(written)) {
        appendParagraph(QStringView(written).mid(paragraph.start, paragraph.length),
                        paragraph.start);
        if (paragraph.breakLength > 0) {
            marks_.push_back(
                {shown_.size(), paragraph.start + paragraph.length, paragraph.breakLength});
            shown_ += QChar::ParagraphSeparator;
        }
    }
    return shown_;
}

void ShownText::appendParagraph(QStringView paragraph, qsizetype writtenStart) {
    const QList<OppositeRun> runs = oppositeRuns(paragraph);
    // Every place a shown character goes in, in order, with that character.
    std::vector<std::pair<qsizetype, QChar>> insertions;
    insertions.reserve(size_t(runs.size()) * 2);
    for (const OppositeRun& run : runs) {
        insertions.emplace_back(run.start,
                                run.rightToLeft ? kRightToLeftIsolate : kLeftToRightIsolate);
        insertions.emplace_back(run.start + run.length, kPopIsolate);
    }
    const std::vector<qsizetype> pieces = pieceStarts(paragraph, runs);
    if (!pieces.empty()) {
        for (const qsizetype start : pieces)
            insertions.emplace_back(start, QChar::ParagraphSeparator);
        std::stable_sort(insertions.begin(), insertions.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    qsizetype done = 0;
    for (const auto& [at, mark] : insertions) {
        shown_ += paragraph.mid(done, at - done);
        marks_.push_back({shown_.size(), writtenStart + at, 0});
        shown_ += mark;
        done = at;
    }
    shown_ += paragraph.mid(done);
}

qsizetype ShownText::writtenPosition(qsizetype shown) const {
    // The last mark before `shown`; from there on shown and written characters pair up.
    const auto after = std::partition_point(marks_.begin(), marks_.end(),
                                            [&](const Mark& m) { return m.shown < shown; });
    if (after == marks_.begin())
        return shown;
    const Mark& mark = *(after - 1);
    return mark.written + mark.writtenLength + (shown - mark.shown - 1);
}

QString ShownText::writtenBetween(qsizetype from, qsizetype to) const {
    const qsizetype start = writtenPosition(std::clamp(from, qsizetype(0), shown_.size()));
    const qsizetype end = writtenPosition(std::clamp(to, qsizetype(0), shown_.size()));
    return written_.mid(start, std::max(qsizetype(0), end - start));
}

qsizetype ShownText::shownPosition(qsizetype position) const {
    // The first shown place whose written place is not before `position`.
    qsizetype low = 0;
    qsizetype high = shown_.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (writtenPosition(middle) < position)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void ShownText::replace(qsizetype position, qsizetype removed, const QString& added) {
    position = std::clamp(position, qsizetype(0), shown_.size());
    removed = std::clamp(removed, qsizetype(0), shown_.size() - position);
    // A field reports more than it changed (a whole paragraph, the text's end): only what
    // differs is an edit, so the marks around it stay.
    qsizetype same = 0;
    while (same < removed && same < added.size() && shown_[position + same] == added[same])
        ++same;
    qsizetype sameAtEnd = 0;
    while (sameAtEnd < removed - same && sameAtEnd < added.size() - same &&
           shown_[position + removed - 1 - sameAtEnd] == added[added.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    position += same;
    removed -= same + sameAtEnd;
    const QStringView inserted = QStringView(added).mid(same, added.size() - same - sameAtEnd);
    if (removed == 0 && inserted.isEmpty())
        return;

    const qsizetype writtenStart = writtenPosition(position);
    const qsizetype writtenEnd = writtenPosition(position + removed);
    // Line breaks typed or pasted into the field are written as the copies write them; an
    // isolating mark an undo brings back stays a mark.
    QString writtenInserted;
    std::vector<Mark> newMarks;
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        const QChar c = inserted[i];
        if (c == QChar::ParagraphSeparator) {
            newMarks.push_back({position + i, writtenStart + writtenInserted.size(), 2});
            writtenInserted += u"\r\n";
        } else if (c == kLeftToRightIsolate || c == kRightToLeftIsolate || c == kPopIsolate) {
            newMarks.push_back({position + i, writtenStart + writtenInserted.size(), 0});
        } else {
            writtenInserted += c;
        }
    }
    const qsizetype shownShift = inserted.size() - removed;
    const qsizetype writtenShift = writtenInserted.size() - (writtenEnd - writtenStart);
    const auto first = std::partition_point(marks_.begin(), marks_.end(),
                                            [&](const Mark& m) { return m.shown < position; });
    const auto last = std::partition_point(
        first, marks_.end(), [&](const Mark& m) { return m.shown < position + removed; });
    for (auto m = last; m != marks_.end(); ++m) {
        m->shown += shownShift;
        m->written += writtenShift;
    }
    const auto at = marks_.erase(first, last);
    marks_.insert(at, newMarks.begin(), newMarks.end());
    written_.replace(writtenStart, writtenEnd - writtenStart, writtenInserted);
    shown_.replace(position, removed, inserted.toString());
}
