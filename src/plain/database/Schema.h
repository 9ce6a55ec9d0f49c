#pragma once

#include <QString>
#include <QStringList>

// The tables and fields of the two databases, as the data tool writes them and the program
// reads them.
namespace schema {

// The databases, named from the runtime folder.
inline const QString kVerseDatabaseFile = QStringLiteral("Data/Quran.MDB");
inline const QString kSearchDatabaseFile = QStringLiteral("Data/AWAR.MDB");
// The reader's bookmarks and notes, a database of their own.
inline const QString kNotesDatabaseFile = QStringLiteral("Data/Notes.sqlite");

// The verse table of both databases: in the search database one row per word of a verse, in
// the verse database one row per verse.
inline const QString kVerseTable = QStringLiteral("Data");
// The search database's explanation tables: one row per verse, fields as the verse table's.
inline const QString kArabicTable = QStringLiteral("Arabic");
inline const QString kKurdishTable = QStringLiteral("Kurdish");
inline const QString kEnglishTable = QStringLiteral("English");
// The verse database's settings table, of one row (its fields: Settings.h).
inline const QString kSettingsTable = QStringLiteral("Lang");
// The search database's table of where each verse lies in the mushaf: one row per verse.
inline const QString kPlacesTable = QStringLiteral("Places");
// The search database's table of verses a memoriser may confuse: one row per ordered pair, the
// verse's ordinal (kOrdinal), the similar verse's (kOther) and how alike they are, 1-100 (kScore).
inline const QString kSimilarTable = QStringLiteral("Similar");
inline const QString kOther = QStringLiteral("Other");
inline const QString kScore = QStringLiteral("Score");

// The search database's table of the verses in the Uthmani script: one row per verse, its text
// (field kUthmaniText, without the basmala the source writes before a surah's first verse) and
// which Uthmani words each word of the clean text is part of (field kUthmaniWords: per clean
// word, in order and blank-separated, the index of its Uthmani word or "first-last" of the words
// it spans, counting the words that hold a letter from 0).
inline const QString kUthmaniTable = QStringLiteral("Uthmani");
inline const QString kUthmaniText = QStringLiteral("Text");
inline const QString kUthmaniWords = QStringLiteral("Words");

// Where a word may be found through letters attached before it (AttachedLetters.h): in the
// search database, the rows of the verse table whose first word may (field kSplitRow, the row's
// rowid), and every word of the Arabic explanation that may (field kSplitWord), each with the bits
// of its accepted splits (field kSplits).
inline const QString kVerseSplitsTable = QStringLiteral("VerseSplits");
inline const QString kArabicSplitsTable = QStringLiteral("ArabicSplits");
inline const QString kSplitRow = QStringLiteral("Row");
inline const QString kSplitWord = QStringLiteral("Word");
inline const QString kSplits = QStringLiteral("Splits");

// Fields of the verse and explanation tables.
inline const QString kOrdinal = QStringLiteral("No1");     // the verse's place in the corpus
inline const QString kGridText = QStringLiteral("Num1");   // what a grid shows of the row
inline const QString kReference = QStringLiteral("Num3");  // surah name and verse number
inline const QString kSearched = QStringLiteral("Mum1");   // the text a search matches
inline const QString kVerseNumber = QStringLiteral("No");  // the verse's number in its surah
// Fields of the places table besides the ordinal: juz 1-30, hizb quarter 1-240, page 1-604, sajda
// 0/1.
inline const QString kJuz = QStringLiteral("Juz");
inline const QString kQuarter = QStringLiteral("Hizb");
inline const QString kPage = QStringLiteral("Page");
inline const QString kSajda = QStringLiteral("Sajda");
// Every field the windows read.
inline const QStringList kVerseFields = {kOrdinal, kReference, kSearched, kGridText, kVerseNumber};

// `fields` joined as SQL's column list, each followed by `suffix` (" TEXT" to create them).
inline QString fieldList(const QStringList& fields, const QString& suffix = QString()) {
    QString list;
    for (const QString& field : fields)
        list += (list.isEmpty() ? QString() : QStringLiteral(", ")) + field + suffix;
    return list;
}

}  // namespace schema
