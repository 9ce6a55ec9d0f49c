/*
 * Checks the data build end to end. The shipped factory corpus and databases are compared field by
 * field with an independent reading of the source text files. The build tool is also run as a
 * separate process into temporary directories. The helpers in the anonymous namespace give that
 * independent view: sourceVerses parses a source file, queryRows and setKalima talk to SQLite
 * directly, ordinalOf turns a surah and verse into a 1-based corpus ordinal, and fileHash compares
 * outputs. Tool tests build, edit a settings database, rebuild and check what survives; the
 * data-driven fault test corrupts one line of a copied source and expects the build to fail naming
 * that line.
 */
#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "corpus/SurahCatalogue.h"
#include "corpus/VerseLists.h"
#include "corpus/Windows1256.h"
#include "data/FactorySettings.h"
#include "database/SqliteDatabase.h"

using namespace Qt::StringLiterals;

namespace {

// Paths come from compile-time macros; the factory directory holds the build output the table
// tests read directly.
const QString kFactoryDir = QStringLiteral(ZEPHYRANE_FACTORY_DIR);
const QString kSourcesDir = QStringLiteral(ZEPHYRANE_SOURCES_DIR);
const QString kPlacesFile = QStringLiteral(ZEPHYRANE_PLACES_FILE);
// Tests pick sources by index, so the order matters: index 1 is the clean text behind the word and
// verse tables, and index 5 the Uthmani text. The fault test copies every name listed here into
// its own source directory.
const QStringList kSourceNames = {
    QStringLiteral("quran-simple.txt"), QStringLiteral("quran-simple-clean.txt"),
    QStringLiteral("ar.muyassar.txt"),  QStringLiteral("ku.asan.txt"),
    QStringLiteral("en.hilali.txt"),    QStringLiteral("quran-uthmani.txt")};
const QString kPlacesName = QFileInfo(kPlacesFile).fileName();
// Every file the tool writes. The determinism test hashes each one, and the fault test requires
// none of them to exist after a failed run.
const QStringList kOutputs = {QStringLiteral("Data/6.HTA"), QStringLiteral("Data/Quran.MDB"),
                              QStringLiteral("Data/AWAR.MDB"), QStringLiteral("Wave.Wav")};

// One verse line of a source: the surah and verse numbers as written, and the text after the
// second bar.
struct SourceVerse {
    int sura = 0;
    int aya = 0;
    QString text;
};

// An independent reading of a source file: its verse lines, C1 controls mapped.
std::vector<SourceVerse> sourceVerses(const QString& name) {
    QFile file(kSourcesDir + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read a source");
    std::vector<SourceVerse> verses;
    // The whole file is decoded as UTF-8 and split on newline only. Blank lines and lines starting
    // with '#' are skipped.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u'|');
        // Taking the section from field 2 to the end keeps any further bars inside the text, while
        // parts supplies only the two numbers; e.g. "2|255|a|b" gives sura 2, aya 255 and text
        // "a|b".
        QString text = line.section(u'|', 2);
        for (QChar& c : text) {
            // A character in U+0080..U+009F is treated as the code-page byte of the same value and
            // replaced by its windows1256 decoding, so U+0085, for instance, becomes the ellipsis
            // U+2026 as the encoding test maps it.
            if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
                c = QChar(windows1256::toUnicode(static_cast<unsigned char>(c.unicode())));
        }
        verses.push_back({parts[0].toInt(), parts[1].toInt(), text});
    }
    return verses;
}

// Every row of a query, each as its columns' text.
QList<QStringList> queryRows(const QString& databasePath, const char* sql) {
    sqlite3* db = nullptr;
    QList<QStringList> rows;
    // Opening read-only means a missing path is not created. If opening or preparing fails, the
    // result is an empty list, so callers see a count or value mismatch rather than a crash.
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                QStringList row;
                // Every column is read as text, so numbers come back as decimal strings; this is
                // why the tests compare against QString::number.
                for (int c = 0; c < sqlite3_column_count(statement); ++c)
                    row.append(QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, c))));
                rows.append(row);
            }
        }
        sqlite3_finalize(statement);
    }
    // The handle is closed whether or not the open succeeded, because SQLite may return a handle
    // even on failure; closing a null handle does nothing.
    sqlite3_close(db);
    return rows;
}

// Sets Kalima on every Lang row, since there is no WHERE clause. It reports success only if
// prepare, bind and step all succeed; the && chain stops at the first step that fails.
bool setKalima(const QString& databasePath, const QString& value) {
    sqlite3* db = nullptr;
    bool done = false;
    // Plain sqlite3_open opens the file read-write and creates it if it is absent.
    if (sqlite3_open(QFile::encodeName(databasePath).constData(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray utf8 = value.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bound bytes at bind time.
        done = sqlite3_prepare_v2(db, "UPDATE Lang SET Kalima = ?", -1, &statement, nullptr) ==
                   SQLITE_OK &&
               sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK &&
               sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return done;
}

// exitCode stays -1 when the tool times out, fails to start or crashes, so every exit-code check
// fails in those cases.
struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs the build tool with the given source directory, places file and output directory, waiting
// at most 120000 ms. Standard output and standard error are decoded as UTF-8.
ToolRun runTool(const QString& sources, const QString& out, const QString& places = kPlacesFile) {
    QProcess process;
    process.start(QStringLiteral(ZEPHYRANE_BUILD_DATA_TOOL),
                  {QStringLiteral("--sources"), sources, QStringLiteral("--places"), places,
                   QStringLiteral("--out"), out});
    if (!process.waitForFinished(120000))
        return {};
    // An abnormal exit maps to -1, so a crashed tool is never read as a successful exit code 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The corpus ordinal of verse `aya` of surah `sura`.
int ordinalOf(int sura, int aya) {
    // Adds the verse counts of all earlier surahs to aya; e.g. ordinalOf(2, 142) is 7 + 142 = 149,
    // because surah 1 has 7 verses. sura must lie in 1..114, as rows() is indexed directly.
    int ordinal = aya;
    for (int s = 1; s < sura; ++s)
        ordinal += SurahCatalogue::instance().rows()[std::size_t(s - 1)].verseCount;
    return ordinal;
}

QByteArray fileHash(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An unopenable or unreadable file gives an empty hash. Callers check for emptiness first,
    // since two empty hashes would compare equal.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

// The expected Lang row of a fresh build, in column order. Index 0 is the Kalima value the
// settings tests overwrite, and index 14 is where an older layout's SURA value is expected to
// land.
QStringList factoryRow() {
    return {QStringLiteral("بسم الله"), QStringLiteral("Traditional Arabic-Q"),
            QStringLiteral("20"),       QStringLiteral("Traditional Arabic"),
            QStringLiteral("14"),       QStringLiteral("Tahoma-Quvel"),
            QStringLiteral("11"),       QStringLiteral("Tahoma"),
            QStringLiteral("10"),       QStringLiteral("1"),
            QStringLiteral("1"),        QStringLiteral("0"),
            QStringLiteral("0"),        QStringLiteral("English"),
            QStringLiteral("0")};
}

}  // namespace

class TestBuildData : public QObject {
    Q_OBJECT

  private slots:
    void shippedCorpusEqualsTheSources() {
        VerseLists lists;
        // Loads the shipped corpus and compares it with the sources verse by verse. Only the Quran
        // file's count is checked, so this relies on every source listing the same verses in the
        // same order.
        const auto error = loadVerseLists(corpusPath(kFactoryDir), lists);
        QVERIFY2(!error, qPrintable(error ? error->message() : QString()));
        const auto quran = sourceVerses(kSourceNames[0]);
        const auto arabic = sourceVerses(kSourceNames[2]);
        const auto kurdish = sourceVerses(kSourceNames[3]);
        const auto english = sourceVerses(kSourceNames[4]);
        QCOMPARE(int(quran.size()), VerseLists::kCount);
        const SurahCatalogue& catalogue = SurahCatalogue::instance();
        for (int i = 0; i < VerseLists::kCount; ++i) {
            const auto at = std::size_t(i);
            // List1 is quran-simple, List2 en.hilali, List3 ar.muyassar, List4 ku.asan, List5 the
            // verse number and List6 the surah's Arabic name.
            QCOMPARE(lists.List1[i], quran[at].text);
            QCOMPARE(lists.List2[i], english[at].text);
            QCOMPARE(lists.List3[i], arabic[at].text);
            QCOMPARE(lists.List4[i], kurdish[at].text);
            QCOMPARE(lists.List5[i], QString::number(quran[at].aya));
            QCOMPARE(lists.List6[i], catalogue.rows()[std::size_t(quran[at].sura - 1)].arabicName);
        }
        QVERIFY(lists.List1[0].startsWith(QStringLiteral("بِسْمِ")));
        QCOMPARE(lists.List5[0], QStringLiteral("1"));
        // The mapped C1 characters must reach the corpus: at least one ellipsis U+2026 has to
        // appear in the English list.
        QVERIFY(lists.List2.join(QString()).contains(QChar(0x2026)));
    }

    void searchTableHoldsEveryWordInOrder() {
        // Expects one row per word of the clean text, in rowid order.
        const auto rows = queryRows(kFactoryDir + QStringLiteral("/Data/AWAR.MDB"),
                                    "SELECT No1, Num1, Num3, Mum1, No FROM Data ORDER BY rowid");
        const auto clean = sourceVerses(kSourceNames[1]);
        const SurahCatalogue& catalogue = SurahCatalogue::instance();
        qsizetype row = 0;
        for (std::size_t i = 0; i < clean.size(); ++i) {
            const QString label = catalogue.rows()[std::size_t(clean[i].sura - 1)].arabicName +
                                  u' ' + QString::number(clean[i].aya);
            const QStringList words = clean[i].text.split(u' ');
            for (qsizetype w = 0; w < words.size(); ++w, ++row) {
                QVERIFY(row < rows.size());
                // Each row holds No1 the verse ordinal, Num1 the word, Num3 the label "name aya",
                // Mum1 the rest of the verse from this word on, and No the verse number; e.g. a
                // verse "a b c" gives Mum1 values "a b c", "b c" and "c".
                const QStringList expected = {QString::number(i + 1), words[w], label,
                                              words.sliced(w).join(u' '),
                                              QString::number(clean[i].aya)};
                QCOMPARE(rows[row], expected);
            }
        }
        // After the loop, row counts every expected row, so this fails if the table holds any
        // extra row.
        QCOMPARE(rows.size(), row);
        // The index DataMum1 must exist and belong to the Data table.
        QCOMPARE(queryRows(kFactoryDir + QStringLiteral("/Data/AWAR.MDB"),
                           "SELECT tbl_name FROM sqlite_master WHERE name = 'DataMum1'"),
                 QList<QStringList>{{QStringLiteral("Data")}});
    }

    void verseTableHoldsEveryVerseInOrder() {
        const QString path = kFactoryDir + QStringLiteral("/Data/Quran.MDB");
        const auto rows =
            queryRows(path, "SELECT No1, Num3, Mum1, Num1, No FROM Data ORDER BY rowid");
        const auto clean = sourceVerses(kSourceNames[1]);
        // Expects one row per verse.
        QCOMPARE(rows.size(), VerseLists::kCount);
        for (std::size_t i = 0; i < clean.size(); ++i) {
            const Surah& surah = SurahCatalogue::instance().rows()[std::size_t(clean[i].sura - 1)];
            const QString aya = QString::number(clean[i].aya);
            // Each verse row holds No1 the ordinal, Num3 the catalogue's item text plus the verse
            // number, Mum1 the Arabic name plus the number, Num1 the clean text, and No the
            // number.
            const QStringList expected = {QString::number(i + 1), surah.itemText + u' ' + aya,
                                          surah.arabicName + u' ' + aya, clean[i].text, aya};
            QCOMPARE(rows[qsizetype(i)], expected);
        }
        // Lang must hold exactly one settings row, with FactorySettings' columns in the same
        // order.
        QCOMPARE(queryRows(path, "SELECT count(*) FROM Lang"),
                 QList<QStringList>{{QStringLiteral("1")}});
        QStringList langColumns;
        for (const QStringList& row :
             queryRows(path, "SELECT name FROM pragma_table_info('Lang') ORDER BY cid"))
            langColumns += row;
        QCOMPARE(langColumns, FactorySettings::columns());
        QCOMPARE(queryRows(path, "SELECT tbl_name FROM sqlite_master WHERE name = 'DataNum3'"),
                 QList<QStringList>{{QStringLiteral("Data")}});
    }

    void placesTableLocatesEveryVerse() {
        const auto rows = queryRows(kFactoryDir + QStringLiteral("/Data/AWAR.MDB"),
                                    "SELECT No1, Juz, Hizb, Page, Sajda FROM Places ORDER BY No1");
        QCOMPARE(rows.size(), VerseLists::kCount);
        // Finds a row by surah and verse. This depends on the rows being sorted by No1 and running
        // 1, 2, 3… with no gaps, which the loop below checks.
        const auto at = [&rows](int sura, int aya) { return rows[ordinalOf(sura, aya) - 1]; };
        // The first verse of each juz of the Madani mushaf.
        const int juzStarts[30][2] = {{1, 1},   {2, 142}, {2, 253}, {3, 93},  {4, 24},  {4, 148},
                                      {5, 82},  {6, 111}, {7, 88},  {8, 41},  {9, 93},  {11, 6},
                                      {12, 53}, {15, 1},  {17, 1},  {18, 75}, {21, 1},  {23, 1},
                                      {25, 21}, {27, 56}, {29, 46}, {33, 31}, {36, 28}, {39, 32},
                                      {41, 47}, {46, 1},  {51, 31}, {58, 1},  {67, 1},  {78, 1}};
        // Records the ordinal of the first row and of every row whose Juz differs from the row
        // before. Matching this against the juz starts checks where each juz begins and also that
        // there are exactly 30 changes, so any stray change fails.
        QList<int> juzChanges;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i][0], QString::number(i + 1));
            if (i == 0 || rows[i][1] != rows[i - 1][1])
                juzChanges.append(int(i + 1));
        }
        QList<int> expectedChanges;
        for (const auto& start : juzStarts)
            expectedChanges.append(ordinalOf(start[0], start[1]));
        QCOMPARE(juzChanges, expectedChanges);
        // The juz numbers themselves are sampled at two points: 18:75 opens juz 16, and the last
        // verse lies in juz 30.
        QCOMPARE(at(18, 75)[1], QStringLiteral("16"));
        QCOMPARE(at(114, 6)[1], QStringLiteral("30"));

        const int sajdas[15][2] = {{7, 206}, {13, 15}, {16, 50}, {17, 109}, {19, 58},
                                   {22, 18}, {22, 77}, {25, 60}, {27, 26},  {32, 15},
                                   {38, 24}, {41, 38}, {53, 62}, {84, 21},  {96, 19}};
        // Sajda must be "1" at exactly these 15 verses and "0" at every other verse.
        QSet<int> sajdaOrdinals;
        for (const auto& sajda : sajdas)
            sajdaOrdinals.insert(ordinalOf(sajda[0], sajda[1]));
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i][4], sajdaOrdinals.contains(int(i + 1)) ? u"1"_s : u"0"_s);

        // Page is sampled from the first verse, on page 1, to the last, on page 604.
        QCOMPARE(at(1, 1)[3], QStringLiteral("1"));
        QCOMPARE(at(2, 255)[3], QStringLiteral("42"));
        QCOMPARE(at(18, 1)[3], QStringLiteral("293"));
        QCOMPARE(at(36, 1)[3], QStringLiteral("440"));
        QCOMPARE(at(114, 6)[3], QStringLiteral("604"));
        // A juz holds eight hizb quarters.
        QCOMPARE(at(1, 1)[2], QStringLiteral("1"));
        // 18:75 opens juz 16, so its quarter is 15 × 8 + 1 = 121; the last verse lies in quarter
        // 30 × 8 = 240.
        QCOMPARE(at(18, 75)[2], QStringLiteral("121"));
        QCOMPARE(at(114, 6)[2], QStringLiteral("240"));
    }

    // The verses a memoriser confuses, each pair in both orders: those that run alike with a
    // word or two changed, and whole verses repeated; never verses sharing only a set phrase.
    void similarTableListsVersesAlike() {
        // Every row must name two distinct valid ordinals.
        const auto rows = queryRows(kFactoryDir + QStringLiteral("/Data/AWAR.MDB"),
                                    "SELECT No1, Other, Score FROM Similar");
        QSet<std::pair<int, int>> pairs;
        for (const QStringList& row : rows) {
            const int verse = row[0].toInt(), other = row[1].toInt(), score = row[2].toInt();
            QVERIFY(verse >= 1 && verse <= VerseLists::kCount && other >= 1 &&
                    other <= VerseLists::kCount && verse != other);
            // Scores lie in 1..100; on failure the whole row is printed.
            QVERIFY2(score >= 1 && score <= 100, qPrintable(row.join(u' ')));
            pairs.insert({verse, other});
        }
        // Equal sizes mean no ordered pair appears in two rows.
        QCOMPARE(pairs.size(), rows.size());
        // Each pair must also be stored in the reverse order.
        for (const auto& [verse, other] : std::as_const(pairs))
            QVERIFY(pairs.contains({other, verse}));
        const auto listed = [&pairs](std::pair<int, int> verse, std::pair<int, int> other) {
            return pairs.contains(
                {ordinalOf(verse.first, verse.second), ordinalOf(other.first, other.second)});
        };
        const std::pair<int, int> alike[][2] = {{{2, 35}, {7, 19}},
                                                {{2, 58}, {7, 161}},
                                                {{2, 5}, {31, 5}},
                                                {{2, 48}, {2, 123}},
                                                {{7, 54}, {10, 3}}};
        for (const auto& [verse, other] : alike)
            QVERIFY2(listed(verse, other), qPrintable(u"%1:%2 %3:%4"_s.arg(verse.first)
                                                          .arg(verse.second)
                                                          .arg(other.first)
                                                          .arg(other.second)));
        // Verses repeated whole through a surah, each with every repeat.
        const std::pair<int, QList<int>> repeats[] = {
            {55, {13, 16, 18, 21, 23, 25, 28, 30, 32, 34, 36, 38, 40, 42, 45, 47,
                  49, 51, 53, 55, 57, 59, 61, 63, 65, 67, 69, 71, 73, 75, 77}},
            {77, {15, 19, 24, 28, 34, 37, 40, 45, 47, 49}},
            {26, {8, 67, 103, 121, 139, 158, 174, 190}},
            {26, {9, 68, 104, 122, 140, 159, 175, 191}}};
        // Every ordered pair of distinct verses within a group must be listed; for surah 55's 31
        // verses that is 31 × 30 = 930 checks.
        for (const auto& [surah, verses] : repeats) {
            for (int verse : verses) {
                for (int other : verses)
                    QVERIFY(verse == other || listed({surah, verse}, {surah, other}));
            }
        }
        // Sharing the basmala, or "إن الله غفور رحيم", and little else.
        QVERIFY(!listed({1, 1}, {27, 30}));
        QVERIFY(!listed({2, 182}, {9, 99}));
        QVERIFY(!listed({2, 173}, {8, 69}));
        QVERIFY(!listed({2, 199}, {49, 14}));
    }

    // The Uthmani text of each verse is the file's, without the basmala written before a
    // surah's first verse; each clean word lies in Uthmani words, in order, and every Uthmani
    // word holds some clean word.
    void uthmaniTableAlignsEveryVerse() {
        const auto rows = queryRows(kFactoryDir + QStringLiteral("/Data/AWAR.MDB"),
                                    "SELECT No1, Text, Words FROM Uthmani ORDER BY No1");
        const auto uthmani = sourceVerses(kSourceNames[5]);
        const auto clean = sourceVerses(kSourceNames[1]);
        QCOMPARE(rows.size(), VerseLists::kCount);
        // Keeps only the space-separated tokens that contain a letter, so standalone marks are not
        // counted as words.
        const auto letterWords = [](const QString& text) {
            QStringList words;
            for (const QString& word : text.split(u' ')) {
                if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
                    words.append(word);
            }
            return words;
        };
        int basmalas = 0;
        for (std::size_t i = 0; i < uthmani.size(); ++i) {
            const QStringList& row = rows[qsizetype(i)];
            QCOMPARE(row[0], QString::number(i + 1));
            const QString& file = uthmani[i].text;
            // A stored text may differ from the file only by a dropped leading basmala, and only
            // on verse 1 of a surah other than 1 and 9.
            if (row[1] != file) {
                QVERIFY2(uthmani[i].aya == 1 && uthmani[i].sura != 1 && uthmani[i].sura != 9,
                         qPrintable(row[1]));
                // The dropped part is the file text shortened by the stored text's length. It must
                // end in a space and hold four letter words, and the file must end with the stored
                // text, so nothing but that prefix was removed.
                const QString before = file.chopped(row[1].size());
                QCOMPARE(before.right(1), u" "_s);
                QCOMPARE(letterWords(before).size(), 4);
                QVERIFY(file.endsWith(row[1]));
                ++basmalas;
            }
            const qsizetype uthmaniWords = letterWords(row[1]).size();
            // Words holds one entry per letter word of the clean text, each a 0-based Uthmani word
            // index k or a range k-m.
            const QStringList parts = row[2].split(u' ');
            QCOMPARE(parts.size(), letterWords(clean[i].text).size());
            int reached = -1;  // the last Uthmani word held so far
            for (const QString& part : parts) {
                const int first = part.section(u'-', 0, 0).toInt();
                const int last = part.contains(u'-') ? part.section(u'-', 1).toInt() : first;
                // Each entry must start at the last Uthmani word reached or the one after it, so
                // entries never move back and skip no word; e.g. "0 0 1" puts two clean words in
                // Uthmani word 0, and "2-3" spreads one clean word over words 2 and 3.
                QVERIFY2(first <= last && (first == reached || first == reached + 1),
                         qPrintable(u"%1: %2"_s.arg(i + 1).arg(row[2])));
                reached = last;
            }
            // The last entry must reach the final Uthmani word, so that every Uthmani word holds
            // some clean word.
            QCOMPARE(reached, uthmaniWords - 1);
        }
        // 112 counts every surah except 1 and 9, the two that the condition above excludes.
        QCOMPARE(basmalas, 112);
        const auto at = [&rows](int sura, int aya) { return rows[ordinalOf(sura, aya) - 1]; };
        QCOMPARE(at(2, 1)[1], u"الٓمٓ"_s);
        QCOMPARE(at(1, 1)[2], u"0 1 2 3"_s);
        // One Uthmani word holds two or three clean words, and one clean word two Uthmani
        // words.
        QVERIFY(at(2, 21)[2].startsWith(u"0 0 1 "_s));       // يا أيها الناس
        QVERIFY(at(20, 94)[2].startsWith(u"0 1 1 1 2 "_s));  // قال يا ابن أم لا
        QVERIFY(at(2, 181)[2].contains(u" 2-3 "_s));         // بعدما
    }

    void buildsAreIdenticalAndKeepSettings() {
        QTemporaryDir first, second;
        const ToolRun run = runTool(kSourcesDir, first.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // Standard output must carry a line for each of these two sources, giving the file name, a
        // number and a space.
        QVERIFY(run.output.contains(QStringLiteral("en.hilali.txt: 11 ")));
        QVERIFY(run.output.contains(QStringLiteral("ku.asan.txt: 3 ")));
        QCOMPARE(runTool(kSourcesDir, second.path()).exitCode, 0);
        // Two builds into fresh directories must produce byte-identical outputs, compared by
        // SHA-256.
        for (const QString& output : kOutputs) {
            QVERIFY2(!fileHash(first.filePath(output)).isEmpty(), qPrintable(output));
            QVERIFY2(fileHash(first.filePath(output)) == fileHash(second.filePath(output)),
                     qPrintable(output));
        }
        const QString quranDb = first.filePath(QStringLiteral("Data/Quran.MDB"));
        QCOMPARE(queryRows(quranDb, "SELECT * FROM Lang"), QList<QStringList>{factoryRow()});
        // The program resets to the same row the build writes.
        QCOMPARE(FactorySettings::values(), factoryRow());

        // Edits the settings in the first output and rebuilds over it. The edited value must
        // survive, the rest of the row must keep its factory values, and the verse table must
        // again hold all 6236 rows.
        QVERIFY(setKalima(quranDb, QStringLiteral("الحمد")));
        QCOMPARE(runTool(kSourcesDir, first.path()).exitCode, 0);
        QStringList kept = factoryRow();
        kept[0] = QStringLiteral("الحمد");
        QCOMPARE(queryRows(quranDb, "SELECT * FROM Lang"), QList<QStringList>{kept});
        QCOMPARE(queryRows(quranDb, "SELECT count(*) FROM Data"),
                 QList<QStringList>{{QStringLiteral("6236")}});
    }

    // A run of an older program killed while its settings sat in a write-ahead log: the rebuild
    // keeps them and leaves no old log beside the new file to be replayed into it.
    void settingsOfAKilledRunSurviveARebuild() {
        QTemporaryDir built, killed;
        QCOMPARE(runTool(kSourcesDir, built.path()).exitCode, 0);
        QDir(killed.path()).mkpath(QStringLiteral("Data"));
        const QString db = built.filePath(QStringLiteral("Data/Quran.MDB"));
        const QString left = killed.filePath(QStringLiteral("Data/Quran.MDB"));
        {
            QString why;
            // Opens the built database read-write and switches it to WAL, so the update below
            // stays in the -wal file until a checkpoint.
            std::unique_ptr<SqliteDatabase> older =
                SqliteDatabase::open(db, SqliteDatabase::Mode::ReadWrite, &why);
            QVERIFY(older->execute(u"PRAGMA journal_mode = WAL"));
            QVERIFY(older->execute(u"UPDATE Lang SET Kalima = 'والله'"));
            // A non-empty log confirms the update has not yet been folded into the main file.
            QVERIFY(QFileInfo(db + QStringLiteral("-wal")).size() > 0);
            // The main file, log and shared-memory file are copied while the connection is still
            // open, leaving the copy as a killed process would have left it.
            for (const char* suffix : {"", "-wal", "-shm"})
                QVERIFY(
                    QFile::copy(db + QLatin1StringView(suffix), left + QLatin1StringView(suffix)));
        }
        // The rebuild must carry the logged Kalima into the new file, remove the old log, and
        // leave a database that passes integrity_check.
        QCOMPARE(runTool(kSourcesDir, killed.path()).exitCode, 0);
        QVERIFY(!QFile::exists(left + QStringLiteral("-wal")));
        QCOMPARE(queryRows(left, "SELECT Kalima FROM Lang"),
                 QList<QStringList>{{QStringLiteral("والله")}});
        QCOMPARE(queryRows(left, "PRAGMA integrity_check"),
                 QList<QStringList>{{QStringLiteral("ok")}});
    }

    void settingsOfAnOlderLayoutAreKept() {
        QTemporaryDir run;
        QVERIFY(QDir(run.path()).mkpath(QStringLiteral("Data")));
        const QString quranDb = run.filePath(QStringLiteral("Data/Quran.MDB"));
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(quranDb).constData(), &db), SQLITE_OK);
        // The table name and kalima are lower case, and there is an extra Old column. The expected
        // row shows kalima landing in column 0, SURA in column 14, and Old dropped.
        const int created = sqlite3_exec(db,
                                         "CREATE TABLE lang (SURA TEXT, Old TEXT, kalima TEXT);"
                                         "INSERT INTO lang VALUES ('2', 'x', 'الحمد');",
                                         nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QCOMPARE(created, SQLITE_OK);

        const ToolRun result = runTool(kSourcesDir, run.path());
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        // The tool must say on standard output that the settings were kept.
        QVERIFY(result.output.contains(QStringLiteral("kept from the existing file")));
        QStringList kept = factoryRow();
        kept[0] = QStringLiteral("الحمد");
        kept[14] = QStringLiteral("2");
        QCOMPARE(queryRows(quranDb, "SELECT * FROM Lang"), QList<QStringList>{kept});
    }

    // Each damaged file is kept, the second beside the first.
    void unreadableSettingsFileIsMovedAside() {
        QTemporaryDir run;
        QVERIFY(QDir(run.path()).mkpath(QStringLiteral("Data")));
        const QString quranDb = run.filePath(QStringLiteral("Data/Quran.MDB"));
        const QByteArray contents[] = {"not a database, but someone's file", "another one"};
        const QString asideNames[] = {quranDb + QStringLiteral(".unreadable"),
                                      quranDb + QStringLiteral(".unreadable.1")};
        // Each pass overwrites Quran.MDB with bytes that are not a database and then rebuilds. On
        // the second pass .unreadable is already taken, so the file must go to .unreadable.1.
        for (int i = 0; i < 2; ++i) {
            QFile garbage(quranDb);
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write(contents[i]);
            garbage.close();

            const ToolRun result = runTool(kSourcesDir, run.path());
            QCOMPARE(result.exitCode, 0);
            // The run still succeeds, but it warns on standard error, names the aside path
            // followed by a space, and writes a fresh factory Lang row.
            QVERIFY(result.errors.contains(QStringLiteral("warning")));
            QVERIFY2(result.errors.contains(asideNames[i] + u' '), qPrintable(result.errors));
            QCOMPARE(queryRows(quranDb, "SELECT * FROM Lang"), QList<QStringList>{factoryRow()});
        }
        // Both moved-aside files must still hold their original bytes unchanged.
        for (int i = 0; i < 2; ++i) {
            QFile aside(asideNames[i]);
            QVERIFY(aside.open(QIODevice::ReadOnly));
            QCOMPARE(aside.readAll(), contents[i]);
        }
    }

    // Each row names a source file, a fault to inject and the 1-based line the error message must
    // cite.
    void faultySourcesFailTheBuild_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("line");  // 1-based line of the source the message must name
        QTest::newRow("verse missing") << kSourceNames[4] << QStringLiteral("drop") << 12;
        QTest::newRow("out of order") << kSourceNames[2] << QStringLiteral("swap") << 20;
        QTest::newRow("surah too long") << kSourceNames[0] << QStringLiteral("extra") << 8;
        QTest::newRow("delimiter in text") << kSourceNames[3] << QStringLiteral("delimiter") << 30;
        QTest::newRow("carriage return in text") << kSourceNames[3] << QStringLiteral("cr") << 31;
        QTest::newRow("malformed") << kSourceNames[1] << QStringLiteral("malformed") << 40;
        QTest::newRow("invalid utf-8") << kSourceNames[2] << QStringLiteral("utf8") << 50;
        QTest::newRow("outside the BMP") << kSourceNames[4] << QStringLiteral("astral") << 60;
        QTest::newRow("last verse missing")
            << kSourceNames[0] << QStringLiteral("truncate") << 6236;
        QTest::newRow("Uthmani verse of another verse's words")
            << kSourceNames[5] << QStringLiteral("misaligned") << 20;
        QTest::newRow("pages not increasing") << kPlacesName << QStringLiteral("pages") << 40;
        QTest::newRow("juz start moved by one verse") << kPlacesName << QStringLiteral("juz") << 22;
    }
    void faultySourcesFailTheBuild() {
        QFETCH(QString, file);
        QFETCH(QString, fault);
        QFETCH(int, line);
        QTemporaryDir sources, run;
        // Works on copies so the real sources stay untouched; the places file is copied too, so
        // its faults can be injected.
        for (const QString& name : kSourceNames)
            QVERIFY(QFile::copy(kSourcesDir + u'/' + name, sources.filePath(name)));
        QVERIFY(QFile::copy(kPlacesFile, sources.filePath(kPlacesName)));
        QFile source(sources.filePath(file));
        QVERIFY(source.open(QIODevice::ReadOnly));
        // Lines stay raw bytes, so byte-level faults reach the tool unchanged, and rejoining with
        // newlines below restores everything except the fault.
        QList<QByteArray> lines = source.readAll().split('\n');
        source.close();
        // at is 0-based, and exactly one of the fault branches below matches.
        const auto at = qsizetype(line - 1);
        if (fault == u"drop")
            lines.removeAt(at);
        if (fault == u"swap")
            lines.swapItemsAt(at, at + 1);
        if (fault == u"extra")
            lines.insert(at, "1|8|" + lines[at - 1].split('|')[2]);
        if (fault == u"delimiter")
            lines[at] += "\xE2\x80\x8D\xE2\x80\x8D";
        if (fault == u"cr")
            lines[at].insert(5, '\r');
        if (fault == u"malformed")
            lines[at] = "3-1 text";
        if (fault == u"utf8")
            lines[at] += "\xC3(";
        if (fault == u"astral")
            lines[at] += "\xF0\x9F\x93\x96";
        if (fault == u"misaligned") {
            const QList<QByteArray> fields = lines[at].split('|');
            // Keeps this line's surah and verse fields but takes its text from the line at index
            // 2999.
            lines[at] = fields[0] + '|' + fields[1] + '|' + lines[2999].split('|')[2];
        }
        if (fault == u"truncate")
            lines = lines.first(at);
        if (fault == u"pages") {
            // The places line is comma-separated; swapping its second and third fields is the page
            // fault this row describes.
            QList<QByteArray> starts = lines[at].split(',');
            starts.swapItemsAt(1, 2);
            lines[at] = starts.join(',');
        }
        if (fault == u"juz") {
            QList<QByteArray> starts = lines[at].split(',');
            // Adds one to the third field and keeps a leading space, moving that juz start by one
            // verse.
            starts[2] = ' ' + QByteArray::number(starts[2].trimmed().toInt() + 1);
            lines[at] = starts.join(',');
        }
        QVERIFY(source.open(QIODevice::WriteOnly | QIODevice::Truncate));
        source.write(lines.join('\n'));
        source.close();

        // The tool reads the modified places copy, not kPlacesFile.
        const ToolRun result = runTool(sources.path(), run.path(), sources.filePath(kPlacesName));
        // A failure must exit with 1, cite the file and line as "name, line N:", and leave none of
        // the outputs behind.
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errors.contains(QStringLiteral("%1, line %2:").arg(file).arg(line)),
                 qPrintable(result.errors));
        for (const QString& output : kOutputs)
            QVERIFY(!QFile::exists(run.filePath(output)));
    }
};

QTEST_GUILESS_MAIN(TestBuildData)
#include "test_build_data.moc"
