/*
 * Builds the search database in a single replaceDatabase transaction. It writes a word table with
 * an index on its searched column, two tables of split counts, one table per explanation, and
 * tables of places, similar verses and Uthmani text. Verses are keyed everywhere by their 1-based
 * ordinal in versePositions order, the order that SourceText enforces on each source. Rows go in
 * through prepared INSERTs run by checked::run, each value bound as text. The counters passed by
 * reference give the returned row counts.
 */
#include "SearchDatabase.h"

#include <algorithm>
#include <tuple>

#include "AttachedSplits.h"
#include "CheckedSqlite.h"
#include "OutputFiles.h"
#include "PlaceLists.h"
#include "SimilarPairs.h"
#include "SourceText.h"
#include "UthmaniAlignment.h"
#include "VersePositions.h"
#include "database/Schema.h"

using namespace Qt::StringLiterals;

namespace {

// What the result grid shows of an explanation: its opening words.
QString opening(const QString& text) {
    // The limit counts UTF-16 code units; a 30-unit text keeps 24 and gains an ellipsis, 25 units
    // in all.
    constexpr qsizetype kShown = 24;
    return text.size() <= kShown ? text : text.first(kShown) + u'\u2026';
}

// The fields of the search database's tables in stored order.
const QStringList kFields = {schema::kOrdinal, schema::kGridText, schema::kReference,
                             schema::kSearched, schema::kVerseNumber};

// A table of kFields, and the statement that inserts a row into it.
SqliteStatement createTable(SqliteDatabase& db, const QString& table) {
    // Every column is TEXT. The table name is joined in unquoted, so it must be a plain
    // identifier.
    checked::execute(
        db, u"CREATE TABLE "_s + table + u" ("_s + schema::fieldList(kFields, u" TEXT"_s) + u')');
    return checked::prepare(db, u"INSERT INTO "_s + table + u" ("_s + schema::fieldList(kFields) +
                                    u") VALUES (?, ?, ?, ?, ?)"_s);
}

// rows is shared by all three explanation tables, which add to one total.
void writeExplanationTable(SqliteDatabase& db, const QString& table, const SourceText& source,
                           int& rows) {
    SqliteStatement insert = createTable(db, table);
    const std::vector<VersePosition>& positions = versePositions();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const QString verseNumber = QString::number(positions[i].verseNumber);
        const QString& text = source.verses[i];
        // The values follow kFields: ordinal, shortened grid text, "surah name + verse" reference,
        // full text, verse number.
        checked::run(db, insert,
                     {QString::number(i + 1), opening(text),
                      positions[i].surah->arabicName + u' ' + verseNumber, text, verseNumber});
        ++rows;
    }
}

// The 1-based number of the last span in `starts` that begins at or before `ordinal`.
int spanOf(const std::vector<int>& starts, int ordinal) {
    // For example, with starts {1, 149, 260} and ordinal 200, upper_bound lands on 260 at index 2,
    // so the span is 2. An ordinal before the first start would give 0, but readStarts requires
    // the first start to be 1.
    return int(std::upper_bound(starts.begin(), starts.end(), ordinal) - starts.begin());
}

void writePlacesTable(SqliteDatabase& db, const PlaceLists& places, int& rows) {
    const QStringList fields = {schema::kOrdinal, schema::kJuz, schema::kQuarter, schema::kPage,
                                schema::kSajda};
    checked::execute(db, u"CREATE TABLE "_s + schema::kPlacesTable + u" ("_s +
                             schema::fieldList(fields, u" INTEGER"_s) + u')');
    SqliteStatement insert =
        checked::prepare(db, u"INSERT INTO "_s + schema::kPlacesTable + u" ("_s +
                                 schema::fieldList(fields) + u") VALUES (?, ?, ?, ?, ?)"_s);
    const int verses = int(versePositions().size());
    for (int ordinal = 1; ordinal <= verses; ++ordinal) {
        // binary_search needs sorted input, which checkedStarts guarantees by demanding strictly
        // increasing sajdas.
        const bool sajda = std::binary_search(places.sajdas.begin(), places.sajdas.end(), ordinal);
        checked::run(
            db, insert,
            {QString::number(ordinal), QString::number(spanOf(places.juzStarts, ordinal)),
             QString::number(spanOf(places.quarterStarts, ordinal)),
             QString::number(spanOf(places.pageStarts, ordinal)), QString::number(sajda ? 1 : 0)});
        ++rows;
    }
}

// Each pair in both orders, by the verse, the most alike first.
void writeSimilarTable(SqliteDatabase& db, const SourceText& clean, int& rows) {
    const QStringList fields = {schema::kOrdinal, schema::kOther, schema::kScore};
    checked::execute(db, u"CREATE TABLE "_s + schema::kSimilarTable + u" ("_s +
                             schema::fieldList(fields, u" INTEGER"_s) + u')');
    SqliteStatement insert =
        checked::prepare(db, u"INSERT INTO "_s + schema::kSimilarTable + u" ("_s +
                                 schema::fieldList(fields) + u") VALUES (?, ?, ?)"_s);
    // similarPairs gives each pair once with first < second; adding the swapped copy lets each
    // verse's rows list all of the verses it resembles.
    std::vector<SimilarPair> ordered;
    for (const SimilarPair& pair : similarPairs(clean.verses)) {
        ordered.push_back(pair);
        ordered.push_back({pair.second, pair.first, pair.score});
    }
    std::sort(ordered.begin(), ordered.end(), [](const SimilarPair& a, const SimilarPair& b) {
        // The sort is by verse ascending, then score descending (hence the negation), then other
        // verse; for example (5,9,80), (5,3,80), (5,7,95) become (5,7,95), (5,3,80), (5,9,80).
        return std::tuple(a.first, -a.score, a.second) < std::tuple(b.first, -b.score, b.second);
    });
    for (const SimilarPair& pair : ordered) {
        checked::run(db, insert,
                     {QString::number(pair.first), QString::number(pair.second),
                      QString::number(pair.score)});
        ++rows;
    }
}

void writeUthmaniTable(SqliteDatabase& db, const std::vector<UthmaniVerse>& verses) {
    const QStringList fields = {schema::kOrdinal, schema::kUthmaniText, schema::kUthmaniWords};
    // Unlike the other tables, the ordinal here is an INTEGER PRIMARY KEY; these rows are not
    // counted in SearchDatabaseRows.
    checked::execute(db, u"CREATE TABLE %1 (%2 INTEGER PRIMARY KEY, %3 TEXT, %4 TEXT)"_s.arg(
                             schema::kUthmaniTable, fields[0], fields[1], fields[2]));
    SqliteStatement insert =
        checked::prepare(db, u"INSERT INTO %1 (%2) VALUES (?, ?, ?)"_s.arg(
                                 schema::kUthmaniTable, schema::fieldList(fields)));
    for (std::size_t i = 0; i < verses.size(); ++i)
        checked::run(db, insert, {QString::number(i + 1), verses[i].text, verses[i].words});
}

bool isWordMark(QChar c) {
    // Non-spacing marks count as part of a word, and so does code point 0x0640.
    return c.category() == QChar::Mark_NonSpacing || c.unicode() == 0x0640;
}

QString withoutMarks(QStringView text) {
    QString letters;
    for (QChar c : text) {
        if (!isWordMark(c))
            letters += c;
    }
    return letters;
}

// The clean text's words with their vowels from the vowelled text, where its words are the
// same.
std::vector<AttachedSplits::Word> verseWords(const Sources& sources) {
    std::vector<AttachedSplits::Word> words;
    for (std::size_t i = 0; i < sources.quranClean.verses.size(); ++i) {
        // A verse's words keep their vowels only if, after dropping stand-alone marks, the
        // vowelled text has the same number of words and each one, stripped of marks, equals its
        // clean word. Otherwise every word of that verse gets an empty vowelled form.
        const QStringList clean = sources.quranClean.verses[i].split(u' ', Qt::SkipEmptyParts);
        QStringList vowelled;
        for (const QString& word : sources.quran.verses[i].split(u' ', Qt::SkipEmptyParts)) {
            if (!withoutMarks(word).isEmpty())  // pause marks stand alone
                vowelled.append(word);
        }
        bool same = vowelled.size() == clean.size();
        for (qsizetype w = 0; same && w < clean.size(); ++w)
            same = withoutMarks(vowelled[w]) == clean[w];
        for (qsizetype w = 0; w < clean.size(); ++w)
            words.push_back({clean[w], same ? vowelled[w] : QString()});
    }
    return words;
}

// The explanation's words as a word-start search reads them, without their vowel marks.
std::vector<AttachedSplits::Word> explanationWords(const SourceText& source) {
    std::vector<AttachedSplits::Word> words;
    for (const QString& text : source.verses) {
        // A word starts at a letter or digit and runs on through letters, digits and marks;
        // anything else separates words, so "a-b" gives "a" and "b".
        for (qsizetype i = 0; i < text.size();) {
            if (!text[i].isLetterOrNumber()) {
                ++i;
                continue;
            }
            const qsizetype start = i;
            while (i < text.size() && (text[i].isLetterOrNumber() || isWordMark(text[i])))
                ++i;
            words.push_back({withoutMarks(QStringView(text).sliced(start, i - start)), {}});
        }
    }
    return words;
}

void writeSplitTables(SqliteDatabase& db, const Sources& sources) {
    checked::execute(db, u"CREATE TABLE "_s + schema::kVerseSplitsTable + u" ("_s +
                             schema::kSplitRow + u" INTEGER PRIMARY KEY, "_s + schema::kSplits +
                             u" INTEGER)"_s);
    SqliteStatement insertRow =
        checked::prepare(db, u"INSERT INTO "_s + schema::kVerseSplitsTable + u" VALUES (?, ?)"_s);
    const AttachedSplits verses(verseWords(sources));
    // The verse table's rows are its words in order, numbered from 1.
    for (std::size_t row = 0; row < verses.splits().size(); ++row) {
        // Only nonzero split counts are stored; the row number is the word's 1-based position.
        if (verses.splits()[row] != 0)
            checked::run(db, insertRow,
                         {QString::number(row + 1), QString::number(verses.splits()[row])});
    }
    checked::execute(db, u"CREATE TABLE "_s + schema::kArabicSplitsTable + u" ("_s +
                             schema::kSplitWord + u" TEXT PRIMARY KEY, "_s + schema::kSplits +
                             u" INTEGER)"_s);
    SqliteStatement insertWord = checked::prepare(
        db, u"INSERT OR IGNORE INTO "_s + schema::kArabicSplitsTable + u" VALUES (?, ?)"_s);
    const std::vector<AttachedSplits::Word> words = explanationWords(sources.arabic);
    // The Arabic explanation's splits are computed with the verse words' splits passed in.
    const AttachedSplits arabic(words, &verses);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (arabic.splits()[i] != 0)
            checked::run(db, insertWord, {words[i].clean, QString::number(arabic.splits()[i])});
    }
}

}  // namespace

SearchDatabaseRows writeSearchDatabase(const QString& path, const Sources& sources,
                                       const PlaceLists& places,
                                       const std::vector<UthmaniVerse>& uthmani) {
    SearchDatabaseRows rows;
    // Everything inside the lambda runs in one transaction, so a throw anywhere leaves the old
    // database in place.
    replaceDatabase(path, [&](SqliteDatabase& db) {
        SqliteStatement insert = createTable(db, schema::kVerseTable);
        const std::vector<VersePosition>& positions = versePositions();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const QString ordinal = QString::number(i + 1);
            const QString verseNumber = QString::number(positions[i].verseNumber);
            const QString label = positions[i].surah->arabicName + u' ' + verseNumber;
            const QString& text = sources.quranClean.verses[i];
            // The searched text runs from the word to the verse's end, so a prefix also finds a
            // phrase.
            for (qsizetype start = 0; start < text.size();) {
                qsizetype end = text.indexOf(u' ', start);
                if (end < 0)
                    end = text.size();
                if (end > start) {
                    checked::run(db, insert,
                                 {ordinal, text.sliced(start, end - start), label,
                                  text.sliced(start), verseNumber});
                    ++rows.words;
                }
                start = end + 1;
            }
        }
        checked::execute(
            db, u"CREATE INDEX %1%2 ON %1(%2)"_s.arg(schema::kVerseTable, schema::kSearched));
        writeSplitTables(db, sources);
        writeExplanationTable(db, schema::kArabicTable, sources.arabic, rows.explanations);
        writeExplanationTable(db, schema::kKurdishTable, sources.kurdish, rows.explanations);
        writeExplanationTable(db, schema::kEnglishTable, sources.english, rows.explanations);
        writePlacesTable(db, places, rows.places);
        writeSimilarTable(db, sources.quranClean, rows.similar);
        writeUthmaniTable(db, uthmani);
    });
    return rows;
}
