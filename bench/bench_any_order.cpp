// The words in any order, ranked: three words of a verse, in order, with gaps, drawn with a fixed
// seed from the Tanzil texts, looked for in the verses and in the explanations. Prints how often
// the verse comes first and within the first ten, against SQLite's FTS5 ranked by bm25() over
// the same folded texts and against the best any ranking can do on them, and the cost of a
// keystroke typing them against one FTS5 query.
// With --common SHARE the samples leave out the words found in more than that share of the
// text's verses: a reader remembers the words that mark a verse, not "the" or "and".
#include <sqlite3.h>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QTextStream>
#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "BenchFigures.h"
#include "MainWindowFixture.h"
#include "data/QueryText.h"
#include "database/Schema.h"
#include "search/LetterFolding.h"

using namespace Qt::StringLiterals;

namespace {

constexpr unsigned kSeed = 20261213;
constexpr int kSamples = 200;
constexpr int kTypedSamples = 50;  // of them typed letter by letter, for the keystrokes
constexpr int kWords = 3;
constexpr qsizetype kShortestWord = 3;

// A text searched: its Tanzil file, the table the program searches and how it reads the text.
struct Corpus {
    const char* name;
    const char* file;
    QString table;     // empty: the verses
    const char* menu;  // the Search menu's choice
    QString (*fold)(QStringView);
};

QString unfolded(QStringView text) {
    return text.toString();
}

const Corpus kCorpora[] = {
    {"verses", "quran-simple-clean.txt", QString(), "SearchVerses", unfolded},
    {"arabic", "ar.muyassar.txt", schema::kArabicTable, "SearchArabic", foldKeyboardLetters},
    {"kurdish", "ku.asan.txt", schema::kKurdishTable, "SearchKurdish", foldSorani},
    {"english", "en.hilali.txt", schema::kEnglishTable, "SearchEnglish", foldEnglish},
};

// The file's verses in Quran order, as the lines "surah|verse|text" give them.
QStringList versesOf(const Corpus& corpus) {
    QFile file(QStringLiteral(ZEPHYRANE_SOURCES_DIR "/") + QString::fromLatin1(corpus.file));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", corpus.file);
    QStringList verses;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList parts = line.split(u'|');
        if (parts.size() == 3)
            verses.append(parts[2]);
    }
    return verses;
}

// A verse's words as a reader types them: its runs between blanks without the punctuation at
// either end.
QStringList typedWordsOf(const QString& verse) {
    QStringList words;
    for (QString word : verse.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)) {
        while (!word.isEmpty() && !word.front().isLetterOrNumber())
            word.remove(0, 1);
        while (!word.isEmpty() && !word.back().isLetterOrNumber())
            word.chop(1);
        words.append(word);
    }
    return words;
}

struct Sample {
    int ordinal;  // from 1
    QStringList words;
};

// The words found in more than `share` of the verses, as the text's search reads them.
QSet<QString> commonWordsOf(const QStringList& verses, const Corpus& corpus, double share) {
    QHash<QString, int> versesHolding;
    for (const QString& verse : verses) {
        QSet<QString> held;
        for (const QString& word : typedWordsOf(verse))
            held.insert(corpus.fold(word));
        for (const QString& word : held)
            ++versesHolding[word];
    }
    QSet<QString> common;
    for (auto it = versesHolding.cbegin(); it != versesHolding.cend(); ++it) {
        if (double(it.value()) > share * double(verses.size()))
            common.insert(it.key());
    }
    return common;
}

// What a sample may take: letters only, none shorter than three, none of the left-out words.
struct Drawable {
    const Corpus& corpus;
    QSet<QString> leftOut;
};

// The places of the words a sample may take.
std::vector<int> usableWordsOf(const QStringList& words, const Drawable& drawable) {
    std::vector<int> usable;
    for (int i = 0; i < words.size(); ++i) {
        if (words[i].size() >= kShortestWord &&
            !drawable.leftOut.contains(drawable.corpus.fold(words[i])) &&
            std::all_of(words[i].begin(), words[i].end(),
                        [](QChar c) { return c.isLetter() || c == u'\'' || c == u'’'; }))
            usable.push_back(i);
    }
    return usable;
}

// The best any ranking can do on these samples: knowing how they are drawn, a verse is as likely
// the one meant as the share of its ways to draw three words that give the typed ones, with no
// more than the typed words to go by. Ties are counted as a fair draw among them would place
// the verse.
class BestRanking {
  public:
    BestRanking(const QStringList& verses, const Drawable& drawable) : fold_(drawable.corpus.fold) {
        for (qsizetype verse = 0; verse < verses.size(); ++verse) {
            const QStringList words = typedWordsOf(verses[verse]);
            const std::vector<int> usable = usableWordsOf(words, drawable);
            for (const int at : usable)
                places_[fold_(words[at])][int(verse)].push_back(at);
            draws_.push_back(triplesApart(usable, usable, usable));
        }
    }

    // The sample's chance of coming first, and of coming within the first ten.
    std::pair<double, double> chances(const Sample& sample) const {
        std::vector<const QHash<int, std::vector<int>>*> placesOfWord;
        static const QHash<int, std::vector<int>> nowhere;
        for (const QString& word : sample.words) {
            const auto found = places_.constFind(fold_(word));
            placesOfWord.push_back(found == places_.cend() ? &nowhere : &found.value());
        }
        std::vector<double> shares;
        double own = 0;
        for (auto it = placesOfWord[0]->cbegin(); it != placesOfWord[0]->cend(); ++it) {
            const auto second = placesOfWord[1]->constFind(it.key());
            const auto third = placesOfWord[2]->constFind(it.key());
            if (second == placesOfWord[1]->cend() || third == placesOfWord[2]->cend())
                continue;
            const double share = double(triplesApart(it.value(), second.value(), third.value())) /
                                 double(draws_[size_t(it.key())]);
            if (it.key() == sample.ordinal - 1)
                own = share;
            else if (share > 0)
                shares.push_back(share);
        }
        const auto better = double(std::count_if(shares.begin(), shares.end(),
                                                 [own](double share) { return share > own; }));
        const auto equal =
            double(std::count(shares.begin(), shares.end(), own)) + 1;  // the verse among them
        return {better == 0 ? 1 / equal : 0, std::clamp((10 - better) / equal, 0.0, 1.0)};
    }

  private:
    // The ways to take one place from each list, in order, each two words on from the last.
    static qint64 triplesApart(const std::vector<int>& first, const std::vector<int>& second,
                               const std::vector<int>& third) {
        qint64 count = 0;
        for (const int middle : second) {
            const auto before = std::count_if(first.begin(), first.end(),
                                              [middle](int at) { return at <= middle - 2; });
            const auto after = std::count_if(third.begin(), third.end(),
                                             [middle](int at) { return at >= middle + 2; });
            count += qint64(before) * qint64(after);
        }
        return count;
    }

    QString (*fold_)(QStringView);
    QHash<QString, QHash<int, std::vector<int>>> places_;  // a word's places in each verse
    std::vector<qint64> draws_;                            // each verse's ways to draw
};

// Three words of a verse in order, none beside the next, none shorter than three letters.
std::vector<Sample> drawSamples(const QStringList& verses, const Drawable& drawable,
                                std::mt19937& random) {
    std::vector<Sample> samples;
    std::uniform_int_distribution<int> anyVerse(0, int(verses.size()) - 1);
    while (samples.size() < size_t(kSamples)) {
        const int verse = anyVerse(random);
        const QStringList words = typedWordsOf(verses[verse]);
        std::vector<int> usable = usableWordsOf(words, drawable);
        // Picked at random among those apart from each other; a verse without them is left.
        std::vector<int> picked;
        for (int attempt = 0;
             attempt < 50 && usable.size() >= size_t(kWords) && picked.size() < size_t(kWords);
             ++attempt) {
            std::shuffle(usable.begin(), usable.end(), random);
            picked.assign(usable.begin(), usable.begin() + kWords);
            std::sort(picked.begin(), picked.end());
            for (size_t i = 1; i < picked.size(); ++i) {
                if (picked[i] - picked[i - 1] < 2)
                    picked.clear();
            }
        }
        if (picked.size() < size_t(kWords))
            continue;
        Sample sample{verse + 1, {}};
        for (const int i : picked)
            sample.words.append(words[i]);
        samples.push_back(sample);
    }
    return samples;
}

struct Standing {
    int first = 0;
    int inFirstTen = 0;
    // First or behind verses of its very text, which no reader can tell, and so in the first ten.
    int sameTextFirst = 0;
    int sameTextInFirstTen = 0;
    void count(int position, int sameTextPosition) {
        first += position == 0 ? 1 : 0;
        inFirstTen += position >= 0 && position < 10 ? 1 : 0;
        sameTextFirst += sameTextPosition == 0 ? 1 : 0;
        sameTextInFirstTen += sameTextPosition >= 0 && sameTextPosition < 10 ? 1 : 0;
    }
};

// The verses the program lists for `typed`, best first; `ms` takes the search's time.
std::vector<qint64> programList(RecordSource& source, const Corpus& corpus, const QString& typed,
                                double& ms) {
    source.setRecordSource(corpus.table.isEmpty() ? searchQueryText(typed)
                                                  : explanationQueryText(corpus.table, typed));
    const double start = threadCpuMs();
    if (!source.refresh())
        qFatal("the search for %s failed", qPrintable(typed));
    ms = threadCpuMs() - start;
    std::vector<qint64> ordinals;
    for (int row = 0; row < source.recordCount(); ++row)
        ordinals.push_back(source.value(row, 0).toLongLong());
    return ordinals;
}

// The place of the sample's verse in a list, -1 when not listed.
int positionIn(const std::vector<qint64>& ordinals, const Sample& sample) {
    const auto found = std::find(ordinals.begin(), ordinals.end(), qint64(sample.ordinal));
    return found == ordinals.end() ? -1 : int(found - ordinals.begin());
}

// The place of the first verse listed whose text is the sample verse's, -1 when none is.
int textPositionIn(const std::vector<qint64>& ordinals, const Sample& sample,
                   const QStringList& verses) {
    const QString& text = verses[sample.ordinal - 1];
    const auto found = std::find_if(ordinals.begin(), ordinals.end(),
                                    [&](qint64 ordinal) { return verses[ordinal - 1] == text; });
    return found == ordinals.end() ? -1 : int(found - ordinals.begin());
}

// What the box holds after each key typing the sample's words, blanks between.
QStringList keystrokesOf(const Sample& sample) {
    const QString typed = sample.words.join(u' ');
    QStringList states;
    for (qsizetype letters = 1; letters <= typed.size(); ++letters)
        states.append(typed.left(letters));
    return states;
}

// FTS5 over the corpus's verses folded as the program reads them, in memory.
class FullText {
  public:
    FullText(const QStringList& verses, QString (*fold)(QStringView)) {
        sqlite3_open(":memory:", &db_);
        exec("CREATE VIRTUAL TABLE verses USING fts5(text)");
        exec("BEGIN");
        SqliteStatement insert = prepare("INSERT INTO verses(rowid, text) VALUES (?1, ?2)");
        for (qsizetype i = 0; i < verses.size(); ++i) {
            insert.reset();
            insert.bindInt64(1, i + 1);
            insert.bindText(2, fold(verses[i]));
            insert.step();
        }
        exec("COMMIT");
        query_ =
            prepare("SELECT rowid FROM verses WHERE verses MATCH ?1 ORDER BY bm25(verses), rowid");
        fold_ = fold;
    }
    ~FullText() {
        query_ = SqliteStatement();
        sqlite3_close(db_);
    }
    FullText(const FullText&) = delete;
    FullText& operator=(const FullText&) = delete;

    // The verses holding every typed word's beginning, best first; `ms` takes the query's time.
    std::vector<qint64> list(const QString& typed, double& ms) {
        QString match;
        for (const QStringView word : QStringView(typed).split(u' ', Qt::SkipEmptyParts)) {
            if (const QString folded = fold_(word); !folded.isEmpty())
                match += u'"' + QString(folded).replace(u'"', u"\"\""_s) + u"\"* "_s;
        }
        const double start = threadCpuMs();
        query_.reset();
        query_.bindText(1, match.trimmed());
        std::vector<qint64> rows;
        while (query_.step())
            rows.push_back(query_.columnInt64(0));
        ms = threadCpuMs() - start;
        return rows;
    }

    // Debian's SQLite has it (PRAGMA compile_options lists ENABLE_FTS5).
    static bool compiledIn() { return sqlite3_compileoption_used("ENABLE_FTS5") != 0; }

  private:
    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("FTS5: %s", sqlite3_errmsg(db_));
    }
    SqliteStatement prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK)
            qFatal("FTS5: %s", sqlite3_errmsg(db_));
        return SqliteStatement(db_, stmt);
    }

    sqlite3* db_ = nullptr;
    SqliteStatement query_;
    QString (*fold_)(QStringView) = nullptr;
};

// The first samples' words typed letter by letter, blanks between, into the emptied box: the time
// from each key until the loop has shown its result, on the clock and in the interface thread's
// processor time, which the other programs of a busy machine do not stretch.
struct Keystrokes {
    std::vector<double> ms;
    std::vector<double> cpuMs;
};
Keystrokes typeSamples(Quran1& w, const std::vector<Sample>& samples) {
    auto* box = control<QLineEdit>(w, u"Text"_s);
    Keystrokes keystrokes;
    for (size_t i = 0; i < samples.size() && i < size_t(kTypedSamples); ++i) {
        box->clear();
        QCoreApplication::processEvents();
        for (const QChar letter : samples[i].words.join(u' ')) {
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = threadCpuMs();
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
            QCoreApplication::processEvents();
            keystrokes.cpuMs.push_back(threadCpuMs() - cpuStart);
            keystrokes.ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    return keystrokes;
}

QString format(double value) {
    return QString::number(value, 'f', 3);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // With --misses, each sample whose verse is not first; with --seed N, other samples; with
    // --common SHARE, samples without the words more than that share of the verses hold.
    const QStringList arguments = app.arguments();
    const bool misses = arguments.contains(u"--misses"_s);
    const auto valueOf = [&](const QString& option) {
        const qsizetype at = arguments.indexOf(option);
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    };
    const unsigned seed = valueOf(u"--seed"_s).isEmpty() ? kSeed : valueOf(u"--seed"_s).toUInt();
    const double commonShare =
        valueOf(u"--common"_s).isEmpty() ? 1 : valueOf(u"--common"_s).toDouble();
    if (!FullText::compiledIn())
        qFatal("this SQLite has no FTS5");

    MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
    Quran1& w = *fx.window;
    fx.settle();
    QSignalSpy prepared(fx.sources.Data1, &RecordSource::searchesPrepared);
    fx.sources.Data1->prepareSearches();
    prepared.wait(120000);
    w.findChild<QAction*>(u"WordsInAnyOrder"_s)->trigger();

    QString why;
    auto database = SqliteDatabase::open(
        QStringLiteral(ZEPHYRANE_FACTORY_DIR "/") + schema::kSearchDatabaseFile,
        SqliteDatabase::Mode::ReadOnly, &why);
    if (!database)
        qFatal("%s", qPrintable(why));
    RecordSource ranked(std::shared_ptr<SqliteDatabase>(std::move(database)), schema::kVerseTable);
    ranked.setWordsInAnyOrder(true);

    std::mt19937 random(seed);
    out << "seed=" << seed << " samples=" << kSamples << " words=" << kWords
        << " typed_samples=" << kTypedSamples << " common_share=" << commonShare << '\n';
    for (const Corpus& corpus : kCorpora) {
        const QStringList verses = versesOf(corpus);
        const Drawable drawable{
            corpus, commonShare < 1 ? commonWordsOf(verses, corpus, commonShare) : QSet<QString>()};
        const std::vector<Sample> samples = drawSamples(verses, drawable, random);
        Standing program, fullText;
        FullText fts(verses, corpus.fold);
        const BestRanking best(verses, drawable);
        double bestFirst = 0, bestInFirstTen = 0;
        for (const Sample& sample : samples) {
            const auto [first, inFirstTen] = best.chances(sample);
            bestFirst += first;
            bestInFirstTen += inFirstTen;
            double ms = 0;
            const std::vector<qint64> listed =
                programList(ranked, corpus, sample.words.join(u' '), ms);
            const int position = positionIn(listed, sample);
            program.count(position, textPositionIn(listed, sample, verses));
            if (misses && position != 0)
                out << corpus.name << " miss " << sample.ordinal << " at " << position << " behind "
                    << listed.front() << ": " << sample.words.join(u' ') << '\n';
            const std::vector<qint64> byBm25 = fts.list(sample.words.join(u' '), ms);
            fullText.count(positionIn(byBm25, sample), textPositionIn(byBm25, sample, verses));
        }
        // Each keystroke's search alone, the program's and FTS5's, in processor time, and the
        // program's keystroke until its result is shown.
        std::vector<double> searches, queries;
        for (size_t i = 0; i < size_t(kTypedSamples); ++i) {
            for (const QString& typed : keystrokesOf(samples[i])) {
                double ms = 0;
                programList(ranked, corpus, typed, ms);
                searches.push_back(ms);
                fts.list(typed, ms);
                queries.push_back(ms);
            }
        }
        w.findChild<QAction*>(QString::fromLatin1(corpus.menu))->trigger();
        const Keystrokes typed = typeSamples(w, samples);
        const Summary keystroke = summarize(typed.ms);
        const Summary keystrokeCpu = summarize(typed.cpuMs);
        const Summary search = summarize(searches);
        const Summary query = summarize(queries);
        const QString name = QString::fromLatin1(corpus.name);
        out << name << "_first=" << program.first << '/' << kSamples << ' ' << name
            << "_in_first_10=" << program.inFirstTen << '/' << kSamples << ' ' << name
            << "_fts5_first=" << fullText.first << '/' << kSamples << ' ' << name
            << "_fts5_in_first_10=" << fullText.inFirstTen << '/' << kSamples << ' ' << name
            << "_first_same_text=" << program.sameTextFirst << '/' << kSamples << ' ' << name
            << "_fts5_first_same_text=" << fullText.sameTextFirst << '/' << kSamples << ' ' << name
            << "_in_first_10_same_text=" << program.sameTextInFirstTen << '/' << kSamples << ' '
            << name << "_fts5_in_first_10_same_text=" << fullText.sameTextInFirstTen << '/'
            << kSamples << ' ' << name
            << "_best_ranking_first=" << QString::number(bestFirst, 'f', 1) << '/' << kSamples
            << ' ' << name
            << "_best_ranking_in_first_10=" << QString::number(bestInFirstTen, 'f', 1) << '/'
            << kSamples << '\n';
        out << name << "_any_order_keystroke_median_ms=" << format(keystroke.median) << ' ' << name
            << "_any_order_keystroke_p99_ms=" << format(keystroke.p99) << ' ' << name
            << "_any_order_keystroke_cpu_median_ms=" << format(keystrokeCpu.median) << ' ' << name
            << "_any_order_keystroke_cpu_p99_ms=" << format(keystrokeCpu.p99) << '\n';
        out << name << "_any_order_search_median_ms=" << format(search.median) << ' ' << name
            << "_any_order_search_p99_ms=" << format(search.p99) << ' ' << name
            << "_fts5_query_median_ms=" << format(query.median) << ' ' << name
            << "_fts5_query_p99_ms=" << format(query.p99) << ' ' << name
            << "_search_to_fts5_query_ratio=" << format(search.median / query.median) << ' ' << name
            << "_keystroke_cpu_to_fts5_query_ratio=" << format(keystrokeCpu.median / query.median)
            << '\n';
        out.flush();
    }
    return 0;
}
