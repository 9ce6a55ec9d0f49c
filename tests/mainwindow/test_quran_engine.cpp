// The search and reading decisions over the shipped databases, without a window or timers.
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

#include "FactoryVerseLists.h"
#include "copying/VerseCopy.h"
#include "corpus/SurahCatalogue.h"
#include "data/RecordSource.h"
#include "data/SimilarVerses.h"
#include "data/VersePlaces.h"
#include "database/Schema.h"
#include "database/SqliteDatabase.h"
#include "engine/QuranEngine.h"
#include "engine/UthmaniVerses.h"
#include "engine/VerseDifferences.h"
#include "search/LetterFolding.h"

using namespace Qt::StringLiterals;

namespace {

const VerseLists& lists() {
    return factoryVerseLists();
}

QString verseOf(qint64 ordinal) {
    return VerseLists::entry(lists().List1, ordinal);
}

QString searchQuery(const QString& word) {
    return u" select * from data where Mum1 like '"_s + word + u"*'"_s;
}

// The verse table of a shipped database, refreshed, as the window's sources open it.
std::unique_ptr<RecordSource> versesOf(const QString& file) {
    QString why;
    auto database = SqliteDatabase::open(QStringLiteral(ZEPHYRANE_FACTORY_DIR "/") + file,
                                         SqliteDatabase::Mode::ReadOnly, &why);
    if (!database)
        qFatal("%s", qPrintable(why));
    auto source = std::make_unique<RecordSource>(
        std::shared_ptr<SqliteDatabase>(std::move(database)), schema::kVerseTable);
    source->refresh();
    return source;
}

// An engine over the search results and the surah verses, the results empty as at start.
struct EngineFixture {
    EngineFixture() { results->clearRecordSet(); }
    std::unique_ptr<RecordSource> results = versesOf(schema::kSearchDatabaseFile);
    std::unique_ptr<RecordSource> verses = versesOf(schema::kVerseDatabaseFile);
    QuranEngine engine{lists(), *results, *verses};
};

// The places of the shipped search database.
VersePlaces shippedPlaces() {
    QString why;
    const auto search = SqliteDatabase::open(
        QStringLiteral(ZEPHYRANE_FACTORY_DIR "/") + schema::kSearchDatabaseFile,
        SqliteDatabase::Mode::ReadOnly, &why);
    return VersePlaces::read(*search);
}

// Counted from the searched text of the sources: the words beginning with `word` in the verses
// from surah:verse `from` to `to`, both included.
int wordsBeginningWith(const QString& word, std::pair<int, int> from, std::pair<int, int> to) {
    QFile file(QStringLiteral(ZEPHYRANE_SOURCES_DIR "/quran-simple-clean.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the searched text");
    int found = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList parts = line.split(u'|');
        if (parts.size() != 3)
            continue;
        const std::pair verse{parts[0].toInt(), parts[1].toInt()};
        if (verse < from || verse > to)
            continue;
        for (const QString& inVerse : parts[2].split(u' '))
            found += inVerse.startsWith(word) ? 1 : 0;
    }
    return found;
}

// The ordinal of verse `verse` of surah number `surah`.
qint64 ordinalOf(int surah, int verse) {
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    return catalogue.verseOrdinal(catalogue.rows()[size_t(surah - 1)], verse);
}

// The Uthmani verses of the shipped search database.
const UthmaniVerses& shippedUthmani() {
    static const UthmaniVerses verses = [] {
        QString why;
        const auto search = SqliteDatabase::open(
            QStringLiteral(ZEPHYRANE_FACTORY_DIR "/") + schema::kSearchDatabaseFile,
            SqliteDatabase::Mode::ReadOnly, &why);
        return UthmaniVerses::read(*search);
    }();
    return verses;
}

// The letters a word's spellings in both scripts share, read apart from the data tool: no marks,
// one form of each hamza seat and alef, without the letters `dropped` (those the scripts spell
// apart), a doubled letter once.
QString lettersOf(QStringView word, QStringView dropped) {
    QString letters;
    for (QChar c : word) {
        QChar letter = c;
        if (QStringView(u"أإآٱ").contains(c))
            letter = u'ا';
        else if (QStringView(u"ىئ").contains(c))
            letter = u'ي';
        else if (c == u'ؤ')
            letter = u'و';
        else if (c == u'ة')
            letter = u'ه';
        else if (c < u'ء' || c > u'ي' || c == u'ـ')
            continue;
        if (dropped.contains(letter))
            continue;
        if (letters.isEmpty() || letters.back() != letter)
            letters += letter;
    }
    return letters;
}

// Whether `part`'s letters stand in `whole` in their order.
bool inOrder(const QString& part, const QString& whole) {
    qsizetype at = 0;
    for (QChar c : part) {
        at = whole.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

void verifyEmpty(const std::optional<PaneTexts>& panes) {
    QVERIFY(panes);
    QCOMPARE(panes->verse, QString());
    QCOMPARE(panes->arabic, QString());
    QCOMPARE(panes->kurdish, QString());
    QCOMPARE(panes->english, QString());
}

}  // namespace

class TestQuranEngine : public QObject {
    Q_OBJECT

  private slots:
    void searchingAsTheBoxChanges() {
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        RecordSource& results = *fx.results;
        e.searchFor(u"الرحمن"_s);
        QCOMPARE(e.searchWord(), u"الرحمن"_s);
        QCOMPARE(results.recordSource(), searchQuery(u"الرحمن"_s));
        const int matches = results.recordCount();
        QVERIFY(matches > 0);
        QCOMPARE(results.absolutePosition(), 0);
        const qint64 first = results.field(u"No1"_s).toLongLong();
        QVERIFY(e.searchPanes()->verse.startsWith(u"( "_s + verseOf(first) + u" ) "_s));
        QCOMPARE(e.countLine(u"word"_s), QString::number(matches) + u" word"_s);

        // Leading blanks, and a paste's line breaks, leave the box before it is searched.
        QCOMPARE(QuranEngine::cleanBoxText(u"  بسم"_s), u"بسم"_s);
        QCOMPARE(QuranEngine::cleanBoxText(QString(10000, u' ') + u"الرحمن"_s), u"الرحمن"_s);
        QCOMPARE(QuranEngine::cleanBoxText(u"\r\nبسم\nالله"_s), u"بسم الله"_s);
        QCOMPARE(QuranEngine::cleanBoxText(u"بسم الله"_s), u"بسم الله"_s);
        e.searchFor(u"بسم الله"_s);
        QCOMPARE(results.recordSource(), searchQuery(u"بسم الله"_s));
        QVERIFY(results.recordCount() > 0);

        // An empty box searches for "No", which finds nothing.
        e.searchFor(QString());
        QCOMPARE(e.searchWord(), u"No"_s);
        QCOMPARE(results.recordSource(), searchQuery(u"No"_s));
        verifyEmpty(e.searchPanes());

        e.searchFor(u"ضضض"_s);
        QCOMPARE(results.recordCount(), 0);
        QCOMPARE(e.countLine(u"word"_s), u"0 word"_s);
        QCOMPARE(e.matchNumber(), u"0"_s);
        verifyEmpty(e.searchPanes());
        // Stepping in an empty result is harmless.
        e.stepMatch(QuranEngine::Step::Next);
        e.stepMatch(QuranEngine::Step::Previous);
        verifyEmpty(e.searchPanes());
    }

    void wordsTheQueryCannotTakeFindNothing_data() {
        QTest::addColumn<QString>("word");
        QTest::newRow("apostrophe") << u"ال'"_s;
        QTest::newRow("open bracket") << u"ال["_s;
        QTest::newRow("injection") << u"x' or 'a'='a"_s;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u"ب"_s;
        QTest::newRow("every wildcard and bracket") << u"*?#[]![!]]a-z[a-z][z-a]}{)(\\%_"_s;
        QTest::newRow("doubled apostrophe") << u"ب''"_s;
    }
    void wordsTheQueryCannotTakeFindNothing() {
        QFETCH(QString, word);
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        e.searchStoredWord(word);
        QCOMPARE(fx.results->recordCount(), 0);
        verifyEmpty(e.searchPanes());
        e.setMode(MainWindowMode::Reading);
        QVERIFY(!e.chooseSurah(word));
        e.searchFor(u"ب"_s + word);
        e.stepMatch(QuranEngine::Step::Next);
        e.searchAgainIfNeeded(u"ب"_s + word);
        QVERIFY(e.searchPanes());
    }

    void stepsStopAtBothEnds() {
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        RecordSource& results = *fx.results;
        e.searchFor(u"الرحمن"_s);
        const int last = results.recordCount() - 1;
        QVERIFY(last >= 2);
        e.stepMatch(QuranEngine::Step::Previous);
        QCOMPARE(results.absolutePosition(), 0);
        QCOMPARE(e.matchNumber(), u"1"_s);
        e.stepMatch(QuranEngine::Step::Next);
        e.takeMatchSurah();
        QCOMPARE(e.matchNumber(), u"2"_s);
        QCOMPARE(e.searchPanes()->verse, u"( "_s + verseOf(e.matchOrdinalText().toLongLong()) +
                                             u" ) "_s + e.matchReference() + u"] \u0640"_s);
        for (int i = 0; i < last + 3; ++i)
            e.stepMatch(QuranEngine::Step::Next);
        QCOMPARE(results.absolutePosition(), last);
        QCOMPARE(e.matchNumber(), QString::number(last + 1));
    }

    void searchButtonRequeriesOnlyForArabic() {
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        RecordSource& results = *fx.results;
        const QString marker = searchQuery(u"بسم"_s);
        e.searchFor(u"abc"_s);
        results.setRecordSource(marker);
        e.searchAgainIfNeeded(u"abc"_s);
        QCOMPARE(results.recordSource(), marker);

        e.searchFor(u"الحمد"_s);
        results.setRecordSource(marker);
        e.searchAgainIfNeeded(u"الحمد"_s);
        QCOMPARE(results.recordSource(), searchQuery(u"الحمد"_s));
    }

    // The start-up step shows the stored word's first match, or nothing when it has none.
    void storedWordsFirstMatch_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<qint64>("ordinal");
        QTest::addColumn<QString>("reference");
        QTest::newRow("a match") << u"واعدنا"_s << qint64(58) << u"البقرة 51"_s;
        QTest::newRow("no match") << u"ضضض"_s << qint64(0) << QString();
        // Words the query cannot take find nothing, as when typed.
        QTest::newRow("qur'an") << u"qur'an"_s << qint64(0) << QString();
        QTest::newRow("Fir'aun") << u"Fir'aun"_s << qint64(0) << QString();
        QTest::newRow("don't") << u"don't"_s << qint64(0) << QString();
    }
    void storedWordsFirstMatch() {
        QFETCH(QString, word);
        QFETCH(qint64, ordinal);
        QFETCH(QString, reference);
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        e.searchFor(word);  // the stored word entering the box
        e.searchStoredWord(word);
        if (ordinal == 0) {
            QCOMPARE(fx.results->recordCount(), 0);
            QVERIFY(!e.matchPanes());
            verifyEmpty(e.searchPanes());
            return;
        }
        const std::optional<PaneTexts> panes = e.matchPanes();
        QVERIFY(panes);
        QCOMPARE(panes->verse, u"( "_s + verseOf(ordinal) + u" ) "_s + reference + u"] \u0640"_s);
        QVERIFY(panes->english.endsWith(u"]  Al-Baqarah (51)"_s));
    }

    // The English pane names the surah of the verse shown, whatever was shown before it.
    void everyPathNamesTheVersesOwnSurah() {
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        e.searchFor(u"يتساءلون"_s);
        e.stepMatch(QuranEngine::Step::Next);
        e.takeMatchSurah();
        QVERIFY(e.searchPanes()->english.endsWith(u"]  Al-Qasas (66)"_s));
        e.searchFor(QString());
        e.searchFor(u"واعدنا"_s);
        QCOMPARE(e.searchPanes()->english,
                 u"["_s + VerseLists::entry(lists().List2, 58) + u"]  Al-Baqarah (51)"_s);

        // Typed surah-box text lists the verses of every surah it begins.
        e.setMode(MainWindowMode::Reading);
        e.chooseSurah(SurahCatalogue::instance().rows()[1].itemText);
        e.listVerses(u"ال"_s);
        QVERIFY(e.readingPanes()->verse.startsWith(u"( "_s + verseOf(1) + u" ) "_s));
        QVERIFY(e.readingPanes()->english.endsWith(u"]  Al-Fatiha (1)"_s));
    }

    // Every surah's name in a search record gives its transliteration in the English pane.
    void everySurahNameIsFound() {
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        for (const Surah& surah : SurahCatalogue::instance().rows()) {
            fx.results->setRecordSource(u" select * from data where Num3 like '"_s +
                                        surah.arabicName + u" 1'"_s);
            QVERIFY(fx.results->refresh());
            e.takeMatchSurah();
            QCOMPARE(e.matchSurahName(), surah.arabicName);
            QCOMPARE(e.matchTransliteration(), surah.transliteration);
            QVERIFY(
                e.searchPanes()->english.endsWith(u"]  "_s + surah.transliteration + u" (1)"_s));
        }
    }

    // The verse pane marks the words the current match begins with, in the full script.
    void theMatchIsMarkedInTheVerse() {
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        const auto marked = [&] {
            const QString pane = e.searchPanes()->verse;
            QStringList texts;
            for (const TextSpan& span : e.verseMarks())
                texts.append(pane.mid(span.start, span.length));
            return texts;
        };
        e.searchFor(u"الرحمن الرح"_s);
        QCOMPARE(e.matchOrdinalText(), u"1"_s);
        QCOMPARE(marked(), verseOf(1).split(u' ').mid(2, 2));
        // A pair of words the clean script writes as one.
        e.searchFor(u"بعدما سمعه"_s);
        QCOMPARE(e.matchOrdinalText(), u"188"_s);
        QCOMPARE(marked(), verseOf(188).split(u' ').mid(2, 3));
        // A pasted pause mark is no word of its own.
        e.setTolerant(true);
        e.searchFor(u"لَا رَيْبَ ۛ فِيهِ"_s);
        QCOMPARE(e.matchOrdinalText(), u"9"_s);
        const QStringList noDoubt = verseOf(9).split(u' ');
        QCOMPARE(marked(), (QStringList{noDoubt[2], noDoubt[3], noDoubt[5]}));
        e.setTolerant(false);
        e.searchFor(u"بعدما سمعه"_s);
        e.stepMatch(QuranEngine::Step::Next);  // no second match: the last stays
        QCOMPARE(marked().size(), 3);
        // A match in an explanation marks no words in the verse.
        e.setSearchTable(schema::kEnglishTable);
        e.searchFor(u"Mercy"_s);
        QVERIFY(!e.matchOrdinalText().isEmpty());
        QVERIFY(e.verseMarks().isEmpty());
        const QString english = e.searchPanes()->english;
        QVERIFY(!e.explanationMarks(schema::kEnglishTable, english).isEmpty());
        QVERIFY(e.explanationMarks(schema::kArabicTable, english).isEmpty());
    }

    // In the Uthmani script each match marks, and the result grid shows, the Uthmani word
    // holding the matched word, also in the verses where the two scripts count their words
    // otherwise (يا أيها is one word there).
    void theMatchIsMarkedOnTheUthmaniWords() {
        const UthmaniVerses& uthmani = shippedUthmani();
        QVERIFY(!uthmani.isEmpty());
        VerseLists shown = lists();
        shown.List1 = uthmani.texts();
        EngineFixture fx;
        QuranEngine e{shown, *fx.results, *fx.verses};
        e.showUthmani(&uthmani);
        int checked = 0, inDifferingVerses = 0;
        for (const QString& word : {u"يا"_s, u"أيها"_s, u"ابن"_s, u"بعدما"_s, u"الليل"_s, u"ها"_s,
                                    u"قوم"_s, u"الناس"_s}) {
            e.searchFor(word);
            for (int match = 0; match < fx.results->recordCount(); ++match) {
                fx.results->moveTo(match);
                const qint64 ordinal = e.matchOrdinalText().toLongLong();
                const QString pane = e.searchPanes()->verse;
                QCOMPARE(pane, u"( "_s + uthmani.texts()[ordinal - 1] + u" ) "_s +
                                   e.matchReference() + u"] \u0640"_s);
                const QString matched = fx.results->field(schema::kGridText);
                const QList<TextSpan> marks = e.verseMarks();
                QVERIFY2(marks.size() == 1 || (marks.size() == 2 && matched == u"بعدما"_s),
                         qPrintable(pane));
                QString marked;
                for (const TextSpan& span : marks)
                    marked += pane.mid(span.start, span.length);
                const bool holds =
                    inOrder(lettersOf(matched, u"اويء"), lettersOf(marked, u"اويء")) &&
                    lettersOf(marked, u"ا").contains(lettersOf(matched, u"ا"));
                QVERIFY2(holds, qPrintable(u"%1 %2: %3"_s.arg(ordinal).arg(matched, marked)));
                // The result grid's cell holds the same Uthmani word.
                if (marks.size() == 1)
                    QCOMPARE(e.uthmaniMatchInGrid(ordinal, fx.results->field(schema::kSearched)),
                             marked);
                ++checked;
                const QString clean = fx.verses->value(int(ordinal - 1), 3);
                if (clean.split(u' ').size() != wordCount(uthmani.texts()[ordinal - 1]))
                    ++inDifferingVerses;
            }
        }
        QVERIFY2(checked >= 300, qPrintable(QString::number(checked)));
        // Two words written as one, its nun taken into the lam.
        e.searchFor(u"وأن لو"_s);
        QCOMPARE(e.matchOrdinalText(), QString::number(ordinalOf(72, 16)));
        const QList<TextSpan> joined = e.verseMarks();
        QCOMPARE(joined.size(), 1);
        QCOMPARE(e.searchPanes()->verse.mid(joined[0].start, joined[0].length),
                 u"\u0648\u064E\u0623\u064E\u0644\u0651\u064E\u0648\u0650"_s);
        QVERIFY2(inDifferingVerses >= 150, qPrintable(QString::number(inDifferingVerses)));

        // The verse copy writes the file's text, the basmala before a surah left out.
        QFile file(QStringLiteral(ZEPHYRANE_SOURCES_DIR "/quran-uthmani.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        const QString basmala = lines[0].section(u'|', 2) + u' ';
        for (const auto& [surah, verse] : {std::pair{1, 1}, {2, 1}, {2, 255}, {9, 1}, {112, 2}}) {
            const qint64 ordinal = ordinalOf(surah, verse);
            QString text = lines[ordinal - 1].section(u'|', 2);
            if (verse == 1 && surah != 1)
                text.remove(0, text.startsWith(basmala) ? basmala.size() : 0);
            const QString reference =
                SurahCatalogue::instance().rows()[std::size_t(surah - 1)].arabicName + u' ' +
                QString::number(verse);
            const PaneTexts panes =
                PaneTexts::forVerse(shown, ordinal, reference, QString(), QString());
            QCOMPARE(verseCopyText(VerseCopy::Verse, panes),
                     u"( "_s + text + u" ) "_s + reference + u"] \u0640"_s);
        }
        QCOMPARE(VerseLists::entry(shown.List1, ordinalOf(2, 1)), u"الٓمٓ"_s);
    }

    // A word found only by another reading: which one, and how much it would find.
    void otherReadingOffered_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("offered");  // -1: none
        QTest::newRow("letter forms")
            << QString() << u"ابراهيم"_s << int(QuranEngine::OtherReading::Tolerant);
        QTest::newRow("attached letters")
            << QString() << u"الصبر"_s << int(QuranEngine::OtherReading::AttachedLetters);
        QTest::newRow("Arabic explanation, attached letters")
            << schema::kArabicTable << u"سيجازيكم"_s
            << int(QuranEngine::OtherReading::AttachedLetters);
        QTest::newRow("no reading finds it") << QString() << u"ضضض"_s << -1;
    }
    void otherReadingOffered() {
        QFETCH(QString, table);
        QFETCH(QString, typed);
        QFETCH(int, offered);
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        RecordSource& results = *fx.results;
        e.setSearchTable(table);
        e.searchFor(typed);
        QCOMPARE(results.recordCount(), 0);
        const QString query = results.recordSource();
        const std::optional<QuranEngine::Offer> offer = e.otherReading();
        // Counting the other reading leaves the results as they are.
        QCOMPARE(results.recordCount(), 0);
        QCOMPARE(results.recordSource(), query);
        QCOMPARE(offer ? int(offer->reading) : -1, offered);
        if (!offer)
            return;
        QVERIFY(offer->found > 0);
        if (offer->reading == QuranEngine::OtherReading::Tolerant)
            e.setTolerant(true);
        else
            e.setAttachedLetters(true);
        e.searchFor(typed);
        QCOMPARE(results.recordCount(), offer->found);
        QVERIFY(!e.otherReading());
        // An empty box offers nothing.
        e.searchFor(QString());
        QVERIFY(!e.otherReading());
    }

    void choosingSurahs() {
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        RecordSource& verses = *fx.verses;
        e.setMode(MainWindowMode::Reading);
        const Surah* fatiha = e.chooseSurah(SurahCatalogue::instance().rows()[0].itemText);
        QVERIFY(fatiha);
        QCOMPARE(fatiha->verseCount, 7);
        QCOMPARE(verses.recordSource(),
                 u" select * from data where Num3 like 'الفاتحة     Al-Fatiha*'"_s);
        QCOMPARE(e.chosenTransliteration(), u"Al-Fatiha"_s);
        QCOMPARE(verses.recordCount(), 7);
        QVERIFY(e.readingPanes()->english.endsWith(u"Al-Fatiha (1)"_s));

        QCOMPARE(e.chooseSurah(SurahCatalogue::instance().rows()[113].itemText)->verseCount, 6);
        QCOMPARE(e.chosenTransliteration(), u"An-Nas"_s);

        // Typed text narrows by prefix but names no surah.
        QVERIFY(!e.chooseSurah(u"ال"_s));
        QCOMPARE(e.chosenTransliteration(), u"An-Nas"_s);
        const int alefLam = verses.recordCount();
        QVERIFY(alefLam > 4000 && alefLam < 6236);
        // An apostrophe makes the query fail: the last verses stay.
        QVERIFY(!e.chooseSurah(u"ال'"_s));
        QCOMPARE(verses.recordCount(), alefLam);
        e.chooseSurah(QString());
        QCOMPARE(verses.recordCount(), 6236);
        // Typed text equal to an entry counts like choosing it.
        QCOMPARE(e.chooseSurah(u"البقرة     Al-Baqarah"_s)->verseCount, 286);
        QCOMPARE(e.chosenTransliteration(), u"Al-Baqarah"_s);

        // Each verse row in the panes, named after its surah.
        for (int row : {0, 1, 2}) {
            verses.moveTo(row);
            const qint64 ordinal = 8 + row;
            QCOMPARE(e.readingPanes()->verse, u"( "_s + verseOf(ordinal) + u" ) البقرة "_s +
                                                  QString::number(row + 1) + u"] \u0640"_s);
            QCOMPARE(e.readingPanes()->english, u"["_s + VerseLists::entry(lists().List2, ordinal) +
                                                    u"]  Al-Baqarah ("_s +
                                                    QString::number(row + 1) + u")"_s);
        }
        // Stepping stops at the surah's ends.
        e.stepVerse(-1);
        e.stepVerse(-1);
        e.stepVerse(-1);
        QCOMPARE(verses.absolutePosition(), 0);
        verses.moveTo(284);
        e.stepVerse(1);
        e.stepVerse(1);
        QCOMPARE(verses.absolutePosition(), 285);
        QCOMPARE(e.currentVerseOrdinal(), qint64(7 + 286));
        QCOMPARE(e.surahShown(), 1);
    }

    // Go to a verse: the chosen surah's verse, or its last one past its end.
    void goToVerse() {
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        const auto& surahs = SurahCatalogue::instance().rows();
        e.chooseSurah(surahs[1].itemText);
        QVERIFY(!e.goToVerse(surahs[1], 255));
        QCOMPARE(fx.verses->absolutePosition(), 254);
        QVERIFY(e.readingPanes()->verse.startsWith(u"( "_s + verseOf(7 + 255) + u" ) "_s));
        QVERIFY(e.readingPanes()->english.endsWith(u"]  Al-Baqarah (255)"_s));
        e.chooseSurah(surahs[0].itemText);
        QVERIFY(e.goToVerse(surahs[0], 9));
        QCOMPARE(fx.verses->absolutePosition(), 6);
        QVERIFY(e.readingPanes()->english.endsWith(u"]  Al-Fatiha (7)"_s));
        QCOMPARE(e.verseShownName(UiLanguage::Kurdish), surahs[0].arabicName + u" 7"_s);
    }

    // "juz N" and "page N" in the three languages' words go to the first verse there; numbers
    // outside the range, and a database without the places, go nowhere.
    void goToJuzOrPage_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("surah");  // 0: none
        QTest::addColumn<int>("verse");
        QTest::newRow("juz") << u"juz 16"_s << 18 << 75;
        QTest::newRow("Juz, Arabic-Indic digits") << u" Juz ١٥ "_s << 17 << 1;
        QTest::newRow("Arabic juz") << u"الجزء 30"_s << 78 << 1;
        QTest::newRow("Arabic juz, no article") << u"جزء٢"_s << 2 << 142;
        QTest::newRow("Sorani juz") << u"بەش 1"_s << 1 << 1;
        QTest::newRow("page") << u"page 293"_s << 17 << 105;
        QTest::newRow("Arabic page") << u"الصفحة ٤٤٠"_s << 35 << 45;
        QTest::newRow("Sorani page") << u"لاپەڕە 42"_s << 2 << 253;
        QTest::newRow("juz past the end") << u"juz 31"_s << 0 << 0;
        QTest::newRow("page 0") << u"page 0"_s << 0 << 0;
        QTest::newRow("page past the end") << u"page 605"_s << 0 << 0;
    }
    void goToJuzOrPage() {
        QFETCH(QString, asked);
        QFETCH(int, surah);
        QFETCH(int, verse);
        EngineFixture fx;
        QString why;
        const auto search = SqliteDatabase::open(
            QStringLiteral(ZEPHYRANE_FACTORY_DIR "/") + schema::kSearchDatabaseFile,
            SqliteDatabase::Mode::ReadOnly, &why);
        fx.engine.setPlaces(VersePlaces::read(*search));
        const std::optional<PlaceAsked> parsed = parsePlaceAsked(asked);
        QVERIFY(parsed);
        const auto start = fx.engine.placeStart(*parsed);
        QCOMPARE(start ? start->first->number : 0, surah);
        QCOMPARE(start ? start->second : 0, verse);

        const auto verses = SqliteDatabase::open(
            QStringLiteral(ZEPHYRANE_FACTORY_DIR "/") + schema::kVerseDatabaseFile,
            SqliteDatabase::Mode::ReadOnly, &why);
        fx.engine.setPlaces(VersePlaces::read(*verses));
        QVERIFY(!fx.engine.placeStart(*parsed));
    }

    void placeAskedNeedsAWordAndANumber() {
        for (const QString& text : {u"juz"_s, u"15"_s, u"juzz 3"_s, u"page 3a"_s, u"Al-Baqarah"_s})
            QVERIFY2(!parsePlaceAsked(text), qPrintable(text));
    }

    // The place of the verse in the panes: the reading's current verse, or the search's match.
    void placeOfTheVerseShown() {
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        QVERIFY(!e.placeShown());
        QString why;
        const auto search = SqliteDatabase::open(
            QStringLiteral(ZEPHYRANE_FACTORY_DIR "/") + schema::kSearchDatabaseFile,
            SqliteDatabase::Mode::ReadOnly, &why);
        e.setPlaces(VersePlaces::read(*search));
        const auto& surahs = SurahCatalogue::instance().rows();
        e.setMode(MainWindowMode::Reading);
        e.chooseSurah(surahs[17].itemText);
        e.goToVerse(surahs[17], 1);
        QCOMPARE(e.placeShown(), (VersePlace{15, 117, 293, false}));
        e.chooseSurah(surahs[6].itemText);
        e.goToVerse(surahs[6], 206);
        QCOMPARE(e.placeShown(), (VersePlace{9, 70, 176, true}));
        e.setMode(MainWindowMode::Search);
        QVERIFY(!e.placeShown());
        e.searchFor(u"الله الصمد"_s);
        QCOMPARE(e.placeShown()->page, 604);
    }

    // A verse's similar verses from the shipped table, each with only the words it has beyond
    // what it shares in order with the verse marked: the two entries into the town.
    void similarVersesMarkOnlyTheirDifferences() {
        QString why;
        const auto search = SqliteDatabase::open(
            QStringLiteral(ZEPHYRANE_FACTORY_DIR "/") + schema::kSearchDatabaseFile,
            SqliteDatabase::Mode::ReadOnly, &why);
        const SimilarVerses similar = SimilarVerses::read(*search);
        const qint64 baqarah = ordinalOf(2, 58), araf = ordinalOf(7, 161);
        const auto listed = [&](qint64 verse, qint64 other) {
            const std::vector<SimilarVerse>& list = similar.of(verse);
            return std::any_of(list.begin(), list.end(),
                               [other](const SimilarVerse& s) { return s.ordinal == other; });
        };
        QVERIFY(listed(baqarah, araf));
        QVERIFY(listed(araf, baqarah));
        QVERIFY(similar.of(0).empty());
        QVERIFY(similar.of(SurahCatalogue::kVerseCount + 1).empty());
        const auto marked = [](qint64 verse, qint64 other) {
            const QString text = verseOf(other);
            QStringList words;
            for (const TextSpan& span : differingWords(verseOf(verse), text))
                words.append(foldLetterForms(text.mid(span.start, span.length)));
            return words;
        };
        const auto folded = [](const QString& words) { return foldLetterForms(words).split(u' '); };
        QCOMPARE(marked(baqarah, araf),
                 folded(u"قيل لهم اسكنوا وكلوا وقولوا حطة خطيئاتكم سنزيد"_s));
        QCOMPARE(marked(araf, baqarah),
                 folded(u"قلنا ادخلوا فكلوا رغدا وقولوا حطة خطاياكم وسنزيد"_s));
        // The same verse again marks nothing; a pause mark is no word to mark.
        QVERIFY(differingWords(verseOf(ordinalOf(55, 13)), verseOf(ordinalOf(55, 16))).isEmpty());
        QCOMPARE(differingWords(u"قال ربي"_s, u"قال ۛ ربكم"_s).size(), 1);
    }

    // Reading comes back to the verse it showed last: its number in its surah, remembered only
    // in reading mode; a stored number that is none of the surah's verses gives its first.
    void resumingWhereReadingStopped() {
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        const Surah& kahf = SurahCatalogue::instance().rows()[17];
        e.chooseSurah(kahf.itemText);
        e.goToVerse(kahf, 10);
        QVERIFY(!e.verseToRemember());
        e.setMode(MainWindowMode::Reading);
        QCOMPARE(e.verseToRemember(), u"10"_s);
        const std::pair<QString, int> stored[] = {
            {u"10"_s, 10},  {u"110"_s, 110}, {u"111"_s, 1},  {u"0"_s, 1},          {u"-3"_s, 1},
            {QString(), 1}, {u"ten"_s, 1},   {u"10.5"_s, 1}, {u"99999999999"_s, 1}};
        for (const auto& [text, verse] : stored) {
            e.chooseSurah(kahf.itemText);
            e.resumeVerse(kahf, text);
            QCOMPARE(e.verseNumberText(), QString::number(verse));
            QCOMPARE(e.verseToRemember(), QString::number(verse));
        }
    }

    // A search kept to the surah or the juz of the verse shown lists, counts and steps through
    // only the matches there.
    void searchWithinASurahOrAJuz() {
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        RecordSource& results = *fx.results;
        e.setPlaces(shippedPlaces());
        const auto& surahs = SurahCatalogue::instance().rows();
        const QString word = u"الرحمن"_s;
        e.searchFor(word);
        const int everywhere = results.recordCount();
        const auto listedOrdinals = [&] {
            QList<qint64> ordinals;
            for (int row = 0; row < results.recordCount(); ++row)
                ordinals.append(results.value(row, 0).toLongLong());
            return ordinals;
        };

        // Nothing shown: the scope waits for a verse, and the search looks everywhere.
        e.setScope(QuranEngine::Scope::Surah);
        e.searchFor(u"ضضض"_s);
        QVERIFY(!e.anchorScopeToVerseShown());
        QVERIFY(!e.scopeVerses());
        e.setMode(MainWindowMode::Reading);
        const Surah& maryam = surahs[18];
        e.chooseSurah(maryam.itemText);
        e.goToVerse(maryam, 10);
        // The search button moves the scope to the verse read and searches once.
        e.searchFor(word);
        QSignalSpy refreshes(&results, &RecordSource::recordSetChanged);
        e.searchOnPress(word);
        QCOMPARE(refreshes.count(), 1);
        const qint64 first = SurahCatalogue::instance().firstOrdinal(maryam);
        QCOMPARE(e.scopeVerses(), (OrdinalRange{first, first + 97}));
        e.setMode(MainWindowMode::Search);
        const int inMaryam = wordsBeginningWith(word, {19, 1}, {19, 98});
        QCOMPARE(inMaryam, 11);
        QCOMPARE(results.recordCount(), inMaryam);
        QCOMPARE(e.countLine(u"word"_s), QString::number(inMaryam) + u" word"_s);
        for (const qint64 ordinal : listedOrdinals())
            QVERIFY(ordinal >= first && ordinal <= first + 97);
        QVERIFY(e.searchPanes()->verse.contains(u"مريم"_s));
        for (int step = 0; step < inMaryam + 2; ++step)
            e.stepMatch(QuranEngine::Step::Next);
        QCOMPARE(e.matchNumber(), QString::number(inMaryam));
        // Its match is the verse shown now: the same surah, nothing to search again.
        QVERIFY(!e.anchorScopeToVerseShown());
        // An explanation search keeps to it too.
        e.setSearchTable(schema::kEnglishTable);
        e.searchFor(u"mercy"_s);
        QVERIFY(results.recordCount() > 0);
        for (const qint64 ordinal : listedOrdinals())
            QVERIFY(ordinal >= first && ordinal <= first + 97);
        e.setSearchTable({});
        e.searchFor(word);

        // Maryam lies in juz 16, from Al-Kahf 75 to Ta-Ha 135.
        e.setScope(QuranEngine::Scope::Juz);
        e.anchorScopeToVerseShown();
        e.requery();
        const int inJuz = wordsBeginningWith(word, {18, 75}, {20, 135});
        QVERIFY(inJuz > inMaryam);
        QCOMPARE(results.recordCount(), inJuz);
        const QList<qint64> ordinals = listedOrdinals();
        QVERIFY(std::is_sorted(ordinals.begin(), ordinals.end()));
        QVERIFY(ordinals.front() >= SurahCatalogue::instance().firstOrdinal(surahs[17]) + 74);

        // The stored reading place anchors a scope before anything is shown.
        e.anchorScopeToStoredVerse(u"19"_s, u"135"_s);
        QCOMPARE(e.scopeVerses(), shippedPlaces().juzOf(first + 98 + 134));
        e.anchorScopeToStoredVerse(u"-1"_s, u"1"_s);
        QCOMPARE(e.scopeVerses(), shippedPlaces().juzOf(first + 98 + 134));

        e.setScope(QuranEngine::Scope::Everywhere);
        e.requery();
        QCOMPARE(results.recordCount(), everywhere);
        QVERIFY(!e.scopeVerses());
    }

    // The words in any order: each verse holding all the box's words listed once, best first:
    // as one run, then in the typed order, then in any order; within each, the verses holding
    // the typed words whole before those holding some only begun, then the shorter verse, then
    // the one holding them within fewer words, then Quran order. Every word found is marked.
    void wordsInAnyOrder() {
        EngineFixture fx;
        QuranEngine& e = fx.engine;
        RecordSource& results = *fx.results;
        const auto listed = [&] {
            QList<qint64> ordinals;
            for (int row = 0; row < results.recordCount(); ++row)
                ordinals.append(results.value(row, 0).toLongLong());
            return ordinals;
        };
        const auto marked = [&](const QList<TextSpan>& spans, const QString& pane) {
            QStringList texts;
            for (const TextSpan& span : spans)
                texts.append(pane.mid(span.start, span.length));
            return texts;
        };
        // Three words of Al-Ikhlas 1, with a gap: no run of words.
        const QString ikhlas = u"قل الله أحد"_s;
        e.searchFor(ikhlas);
        QCOMPARE(results.recordCount(), 0);
        e.setWordsInAnyOrder(true);
        e.searchFor(ikhlas);
        // In the typed order in verses of 4, 12 and 32 words holding "أحد" whole, then 18:26
        // (23 words) holding only "أحدا"; 9:127 holds them out of order ("أحد" … "الله" …
        // "قلوبهم").
        QCOMPARE(listed(), (QList<qint64>{ordinalOf(112, 1), ordinalOf(72, 22), ordinalOf(3, 73),
                                          ordinalOf(18, 26), ordinalOf(9, 127)}));
        QCOMPARE(e.countLine(u"word"_s), u"5 word"_s);
        const QStringList words = verseOf(ordinalOf(112, 1)).split(u' ');
        QCOMPARE(marked(e.verseMarks(), e.searchPanes()->verse),
                 (QStringList{words[0], words[2], words[3]}));
        // Each verse once, though 3:73 holds "قل" and "الله" twice; the grid shows the word its
        // closest match begins with.
        e.stepMatch(QuranEngine::Step::Next);
        QCOMPARE(e.matchOrdinalText(), QString::number(ordinalOf(72, 22)));
        QCOMPARE(results.field(schema::kGridText), u"قل"_s);

        // A word typed whole outranks a longer one it begins: "كان" in 54:16 (four words)
        // before "كانوا" in 15:93 (three).
        e.searchFor(u"كان"_s);
        QCOMPARE(listed().mid(0, 2), (QList<qint64>{ordinalOf(54, 16), ordinalOf(54, 21)}));
        QVERIFY(listed().indexOf(ordinalOf(54, 16)) < listed().indexOf(ordinalOf(15, 93)));

        // The words fill more of the shorter verse: 51:38 (eight words, the two six apart)
        // before 7:104 (nine, three apart).
        e.searchFor(u"موسى فرعون"_s);
        QCOMPARE(listed().mid(0, 2), (QList<qint64>{ordinalOf(51, 38), ordinalOf(7, 104)}));

        // All as one run: the shorter verse first, then Quran order.
        e.searchFor(u"الرحمن الرحيم"_s);
        QCOMPARE(listed(),
                 (QList<qint64>{ordinalOf(1, 3), ordinalOf(1, 1), ordinalOf(41, 2),
                                ordinalOf(27, 30), ordinalOf(2, 163), ordinalOf(59, 22)}));

        // In an explanation, out of the typed order in all six.
        e.setSearchTable(schema::kEnglishTable);
        e.searchFor(u"merciful benef"_s);
        QCOMPARE(listed(),
                 (QList<qint64>{ordinalOf(1, 3), ordinalOf(41, 2), ordinalOf(1, 1),
                                ordinalOf(27, 30), ordinalOf(2, 163), ordinalOf(59, 22)}));
        const QString english = e.searchPanes()->english;
        QCOMPARE(marked(e.explanationMarks(schema::kEnglishTable, english), english),
                 (QStringList{u"Beneficent"_s, u"Merciful"_s}));
        QVERIFY(e.matchInGrid(english).contains(u"Beneficent"_s));

        // Off: the box is one run of words again, in table order.
        e.setWordsInAnyOrder(false);
        e.requery();
        QCOMPARE(results.recordCount(), 0);
        e.setSearchTable({});
        e.searchFor(u"الرحمن الرحيم"_s);
        QCOMPARE(results.recordCount(), 6);
        QCOMPARE(e.matchOrdinalText(), u"1"_s);
    }

    // A stored surah position selects a surah; one outside the list selects none.
    void storedSurahPositions_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("selected");  // -2: the selection stays
        QTest::newRow("first") << u"0"_s << 0;
        QTest::newRow("last") << u"113"_s << 113;
        QTest::newRow("past the last") << u"114"_s << -2;
        QTest::newRow("minus one") << u"-1"_s << -1;
        QTest::newRow("below minus one") << u"-2"_s << -2;
        QTest::newRow("half to even") << u"2.5"_s << 2;
        QTest::newRow("rounded up") << u"6.6"_s << 7;
        QTest::newRow("garbage reads 0") << u"junk"_s << 0;
        QTest::newRow("nothing reads 0") << QString() << 0;
    }
    void storedSurahPositions() {
        QFETCH(QString, stored);
        QFETCH(int, selected);
        QCOMPARE(QuranEngine::surahPosition(stored, 114).value_or(-2), selected);
    }
};

QTEST_GUILESS_MAIN(TestQuranEngine)
#include "test_quran_engine.moc"
