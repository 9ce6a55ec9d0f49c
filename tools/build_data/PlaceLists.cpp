/*
 * Reads the juz, hizb-quarter, page and sajda lists from a source file of `export const NAME:
 * AyahId[] = [...]` declarations and checks them before they are used to place verses. Each list
 * is found by its opening line, and its numbers are gathered with their line numbers up to the
 * closing bracket. The numbers are then checked for count, range and strict increase. The three
 * start lists must also carry a leading 0 and a trailing sentinel, and the juz starts are finally
 * compared with the quarter and page starts. The first fault found throws FileError with the file
 * and the line.
 */
#include "PlaceLists.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

#include "VersePositions.h"
#include "corpus/FileError.h"

namespace {

// One number of a list and the 1-based source line it stood on, kept for error messages.
struct ListEntry {
    int value = 0;
    int line = 0;
};

// The numbers of one `export const NAME: AyahId[] = [ ... ]` list, each with its line.
std::vector<ListEntry> readList(const QString& path, const QStringList& lines,
                                const QString& name) {
    // Only a line that begins with exactly this text opens the list, and the first such line is
    // used.
    const QString opening = QStringLiteral("export const %1: AyahId[] = [").arg(name);
    qsizetype at = 0;
    while (at < lines.size() && !lines[at].startsWith(opening))
        ++at;
    if (at == lines.size())
        throw FileError{path, 0, QStringLiteral("holds no list %1").arg(name)};
    std::vector<ListEntry> entries;
    // Numbers may follow the opening bracket on the same line.
    QString rest = lines[at].sliced(opening.size());
    for (;;) {
        // at is 0-based, while messages give 1-based lines.
        const int lineNumber = int(at) + 1;
        // Only the text before "]" is read; anything after it on that line is ignored.
        const qsizetype close = rest.indexOf(u']');
        for (const QString& item : QStringView(rest)
                                       .first(close < 0 ? rest.size() : close)
                                       .toString()
                                       .split(u',', Qt::SkipEmptyParts)) {
            const QString digits = item.trimmed();
            if (digits.isEmpty())
                continue;
            bool ok = false;
            const int value = digits.toInt(&ok);
            // Zero passes here because start lists begin with 0; the verse range is checked later.
            if (!ok || value < 0)
                throw FileError{
                    path, lineNumber,
                    QStringLiteral("%1: \"%2\" is not a verse number").arg(name, digits)};
            entries.push_back({value, lineNumber});
        }
        if (close >= 0)
            return entries;
        // The file ran out before a "]" was found.
        if (++at == lines.size())
            throw FileError{path, lineNumber, QStringLiteral("%1 is not closed").arg(name)};
        rest = lines[at];
    }
}

// Checks the count, that each is a real verse and that they increase; returns the values.
std::vector<int> checkedStarts(const QString& path, const QString& name,
                               const std::vector<ListEntry>& entries, int count) {
    // The valid range is 1 to the number of verse positions.
    const int verses = int(versePositions().size());
    if (int(entries.size()) != count)
        throw FileError{path, entries.empty() ? 0 : entries.back().line,
                        QStringLiteral("%1 holds %2 entries, expected %3")
                            .arg(name)
                            .arg(entries.size())
                            .arg(count)};
    std::vector<int> values;
    for (const ListEntry& entry : entries) {
        if (entry.value < 1 || entry.value > verses)
            throw FileError{path, entry.line,
                            QStringLiteral("%1: %2 is not a verse (1 to %3)")
                                .arg(name)
                                .arg(entry.value)
                                .arg(verses)};
        // Equal neighbours are rejected too, so the values are strictly increasing, which later
        // binary searches rely on.
        if (!values.empty() && entry.value <= values.back())
            throw FileError{path, entry.line,
                            QStringLiteral("%1: %2 does not follow %3")
                                .arg(name)
                                .arg(entry.value)
                                .arg(values.back())};
        values.push_back(entry.value);
    }
    return values;
}

// A list of starts carries a leading 0 and a trailing sentinel one past the last verse, and
// its first start is the first verse.
std::vector<int> readStarts(const QString& path, const QStringList& lines, const QString& name,
                            int count) {
    std::vector<ListEntry> entries = readList(path, lines, name);
    // With N verse positions, the sentinel is N + 1.
    const int sentinel = int(versePositions().size()) + 1;
    // At least two entries are needed so that the first and last are different markers.
    if (entries.size() < 2 || entries.front().value != 0 || entries.back().value != sentinel)
        throw FileError{
            path, entries.empty() ? 0 : entries.front().line,
            QStringLiteral("%1 must begin with 0 and end with %2").arg(name).arg(sentinel)};
    // Strips both markers before counting, so a JuzList of 32 numbers passes as 30 starts.
    entries = {entries.begin() + 1, entries.end() - 1};
    std::vector<int> starts = checkedStarts(path, name, entries, count);
    // front() is safe to read because checkedStarts has already enforced a count of at least one.
    if (starts.front() != 1)
        throw FileError{path, entries.front().line,
                        QStringLiteral("%1 does not start at the first verse").arg(name)};
    return starts;
}

// The lists describe one mushaf: each juz begins a hizb quarter, the first of every eight,
// and so, the quarters increasing, every quarter lies inside its juz; and each juz begins on
// a later page than the one before. A fault is named at the juz's line in `juzEntries`.
void checkAgainstEachOther(const QString& path, const std::vector<ListEntry>& juzEntries,
                           const PlaceLists& lists) {
    constexpr int kQuartersPerJuz = 8;
    int previousPage = 0;
    // quarterStarts has 240 = 30 × 8 entries, so juz * 8 stays in range for all 30 juz.
    for (std::size_t juz = 0; juz < lists.juzStarts.size(); ++juz) {
        const int start = lists.juzStarts[juz];
        // juzEntries still holds the leading 0 and the sentinel, hence the offset of one.
        const int line = juzEntries[juz + 1].line;  // after the leading 0
        const std::size_t quarter = juz * kQuartersPerJuz;
        if (lists.quarterStarts[quarter] != start)
            throw FileError{path, line,
                            QStringLiteral("JuzList: juz %1 starts at %2, not where hizb quarter "
                                           "%3 of HizbQuarterList starts (%4)")
                                .arg(juz + 1)
                                .arg(start)
                                .arg(quarter + 1)
                                .arg(lists.quarterStarts[quarter])};
        // The 1-based page holding start is the number of page starts at or below it; for example,
        // with starts {1, 8, 15} and start 10, upper_bound stops at 15, index 2, which is page 2.
        const int page =
            int(std::upper_bound(lists.pageStarts.begin(), lists.pageStarts.end(), start) -
                lists.pageStarts.begin());
        // previousPage begins at 0, so the first juz passes on any page from 1.
        if (page <= previousPage)
            throw FileError{path, line,
                            QStringLiteral("JuzList: juz %1 starts on page %2 of PageList, not "
                                           "after page %3, where juz %4 starts")
                                .arg(juz + 1)
                                .arg(page)
                                .arg(previousPage)
                                .arg(juz)};
        previousPage = page;
    }
}

}  // namespace

PlaceLists readPlaceLists(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError{path, 0, QStringLiteral("cannot be opened (%1)").arg(file.errorString())};
    // The file is split on LF only, so a CR stays at the end of each line, and readList's trimming
    // copes with it.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    PlaceLists lists;
    // The lists are read in this order, and the first fault found ends the read.
    lists.juzStarts = readStarts(path, lines, QStringLiteral("JuzList"), 30);
    lists.quarterStarts = readStarts(path, lines, QStringLiteral("HizbQuarterList"), 240);
    lists.pageStarts = readStarts(path, lines, QStringLiteral("PageList"), 604);
    const QString sajda = QStringLiteral("SajdaList");
    // The sajda list has no markers, so it is only counted and checked for range and order.
    lists.sajdas = checkedStarts(path, sajda, readList(path, lines, sajda), 15);
    // JuzList is read again because readStarts keeps only the values, and this check needs their
    // lines.
    checkAgainstEachOther(path, readList(path, lines, QStringLiteral("JuzList")), lists);
    return lists;
}
