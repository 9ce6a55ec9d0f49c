/*
 * Data-driven QtTest cases for parseRecordSourceText, which splits a record-source text into a
 * RecordSourceText holding a kind (Table or Query), a table, a field and a LIKE pattern.
 * accepted() fetches each accepted_data() row and compares all four parts, while rejected() checks
 * only that parsing fails and that a reason is given. The two helpers build the query shape with a
 * trailing '*' added to the term, so most rows test the exact text those callers produce.
 * longTexts covers very long input, and the last case shows that a parsed pattern can still be
 * refused by LikePattern::compile.
 */
#include <QTest>

#include "data/QueryText.h"
#include "search/LikePattern.h"

using namespace Qt::StringLiterals;

// Registers the enum with Qt's metatype system, which QTest::addColumn<RecordSourceText::Kind> and
// QFETCH need.
Q_DECLARE_METATYPE(RecordSourceText::Kind)

namespace {

// The query texts exactly as the search box and the surah box build them.
QString searchQuery(const QString& term) {
    // The leading blank and the closing "*'" are part of the shape, so an accepted row expects the
    // term plus '*' back as the pattern: "abc" gives "abc*".
    return u" select * from data where Mum1 like '"_s + term + u"*'"_s;
}

// Same shape as searchQuery but on field Num3, which is the field the surah rows expect back.
QString surahQuery(const QString& itemText) {
    return u" select * from data where Num3 like '"_s + itemText + u"*'"_s;
}

}  // namespace

// Each accepted or rejected case is a data row, so a failure names its row tag.
class TestQueryText : public QObject {
    Q_OBJECT

  private slots:
    // Table rows expect a null field and pattern, and the table keeps its spelling while
    // surrounding blanks and tabs are trimmed, as " \tLang  " gives "Lang".
    void accepted_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<RecordSourceText::Kind>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pattern");
        const auto table = RecordSourceText::Kind::Table;
        const auto query = RecordSourceText::Kind::Query;
        // Mixes LIKE wildcard characters, invisible format characters, a NUL, a lone surrogate and
        // SQL comment starters; the "any characters" row expects all of them back unchanged, so
        // nothing inside the literal may be filtered or normalised.
        const QString odd =
            u"*?#[]"_s + QChar(0x200C) + QChar(0x200F) + QChar(u'\0') + QChar(0xD800) + u";--/*"_s;

        QTest::newRow("table") << u"Data"_s << table << u"Data"_s << QString() << QString();
        QTest::newRow("table with blanks")
            << u" \tLang  "_s << table << u"Lang"_s << QString() << QString();
        QTest::newRow("search abc")
            << searchQuery(u"abc"_s) << query << u"data"_s << u"Mum1"_s << u"abc*"_s;
        QTest::newRow("search arabic")
            << searchQuery(u"بسم الله"_s) << query << u"data"_s << u"Mum1"_s << u"بسم الله*"_s;
        QTest::newRow("search empty")
            << searchQuery(QString()) << query << u"data"_s << u"Mum1"_s << u"*"_s;
        QTest::newRow("surah item") << surahQuery(u"الفاتحة     Al-Fatiha"_s) << query << u"data"_s
                                    << u"Num3"_s << u"الفاتحة     Al-Fatiha*"_s;
        QTest::newRow("surah typed alef lam")
            << surahQuery(u"ال"_s) << query << u"data"_s << u"Num3"_s << u"ال*"_s;
        // A doubled apostrophe inside the literal stands for one apostrophe, so "O''Brien" comes
        // back as "O'Brien*".
        QTest::newRow("doubled apostrophe")
            << searchQuery(u"O''Brien"_s) << query << u"data"_s << u"Mum1"_s << u"O'Brien*"_s;
        // Of six apostrophes the outer two delimit the literal and the inner four are two escaped
        // pairs, giving the two-character pattern "''".
        QTest::newRow("only apostrophes") << u"select * from data where Mum1 like ''''''"_s << query
                                          << u"data"_s << u"Mum1"_s << u"''"_s;
        // The literal is used as written, with no '*' added, so an empty literal gives an empty
        // pattern; QCOMPARE treats a null and an empty QString as equal.
        QTest::newRow("empty literal") << u"select * from data where Mum1 like ''"_s << query
                                       << u"data"_s << u"Mum1"_s << QString();
        QTest::newRow("any characters")
            << searchQuery(odd) << query << u"data"_s << u"Mum1"_s << QString(odd + u"*"_s);
        // Table and field come back in the case they were typed, so any check on names ignores
        // case: "DaTa" and "nUM3" pass, while "Lang" and "No1" are refused in rejected_data.
        QTest::newRow("keywords in any case") << u"SELECT * FROM DaTa WHERE nUM3 LIKE 'x'"_s
                                              << query << u"DaTa"_s << u"nUM3"_s << u"x"_s;
        // Spaces and tabs may repeat between tokens and around the text; the newline and no-break
        // space rows in rejected_data show that other blanks are not accepted.
        QTest::newRow("runs of blanks")
            << u"  select \t *   from  data\t\twhere   Mum1   like   'x'  \t"_s << query
            << u"data"_s << u"Mum1"_s << u"x"_s;
        // '*' and the quote end a token by themselves, so no blank is needed beside them, whereas
        // the "glued" rows in rejected_data show that words still need one.
        QTest::newRow("no blanks around * and quote") << u"select*from data where Mum1 like'x'"_s
                                                      << query << u"data"_s << u"Mum1"_s << u"x"_s;
    }

    // QVERIFY2 prints the parser's reason when a row is refused, and it stops the test before
    // parsed is dereferenced.
    void accepted() {
        QFETCH(QString, text);
        QFETCH(RecordSourceText::Kind, kind);
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, pattern);
        QString why;
        const std::optional<RecordSourceText> parsed = parseRecordSourceText(text, &why);
        QVERIFY2(parsed, qPrintable(why));
        QCOMPARE(parsed->kind, kind);
        QCOMPARE(parsed->table, table);
        QCOMPARE(parsed->field, field);
        QCOMPARE(parsed->pattern, pattern);
    }

    // Refused shapes: a bare table name that is empty, starts with a digit, holds a blank, a
    // semicolon or non-Latin letters; apostrophes that end the literal early; comments, extra
    // literals or clauses; operators other than like; names other than those accepted; and
    // characters that only look like ASCII.
    void rejected_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << u"   "_s;
        QTest::newRow("digit first") << u"1data"_s;
        QTest::newRow("two words") << u"Da ta"_s;
        QTest::newRow("table and semicolon") << u"data;"_s;
        QTest::newRow("arabic table") << u"جدول"_s;
        // The lone apostrophe closes the literal after "O", leaving "Brien*'" trailing, so the
        // text no longer fits the shape.
        QTest::newRow("apostrophe in term") << searchQuery(u"O'Brien"_s);
        QTest::newRow("always true") << searchQuery(u"x' or 'a'='a"_s);
        QTest::newRow("second statement") << searchQuery(u"x'; delete from data; --"_s);
        QTest::newRow("surah text with apostrophe") << surahQuery(u"ال'"_s);
        QTest::newRow("missing closing quote") << u" select * from data where Mum1 like 'abc"_s;
        QTest::newRow("double quotes") << u" select * from data where Mum1 like \"abc\""_s;
        QTest::newRow("trailing comment") << u" select * from data where Mum1 like 'a' --"_s;
        QTest::newRow("block comment") << u" select * from data /* */ where Mum1 like 'a'"_s;
        QTest::newRow("second literal") << u" select * from data where Mum1 like 'a' 'b'"_s;
        QTest::newRow("order by") << u" select * from data where Mum1 like 'a' order by No"_s;
        QTest::newRow("equals") << u" select * from data where Mum1 = 'a'"_s;
        QTest::newRow("not like") << u" select * from data where Mum1 not like 'a'"_s;
        QTest::newRow("other field") << u" select * from data where No1 like 'a'"_s;
        QTest::newRow("other table") << u" select * from Lang where Mum1 like 'a'"_s;
        QTest::newRow("bracketed table") << u" select * from [data] where Mum1 like 'a'"_s;
        QTest::newRow("listed fields") << u" select No1 from data where Mum1 like 'a'"_s;
        QTest::newRow("glued select") << u" select* fromdata where Mum1 like 'a'"_s;
        QTest::newRow("glued where") << u" select * from data whereMum1 like 'a'"_s;
        QTest::newRow("no where") << u" select * from data"_s;
        // The long s and the Kelvin sign fold to ASCII 's' and 'k' under Unicode case folding, so
        // keyword matching must not use full case folding.
        QTest::newRow("long s lookalike") << u" ſelect * from data where Mum1 like 'a'"_s;
        QTest::newRow("kelvin lookalike") << u" select * from data where Mum1 li\u212Ae 'a'"_s;
        QTest::newRow("no-break space") << u" select\u00A0* from data where Mum1 like 'a'"_s;
        QTest::newRow("newline") << u" select *\nfrom data where Mum1 like 'a'"_s;
    }

    // Every refusal must come with a reason, so each failure path has to write the out-parameter.
    void rejected() {
        QFETCH(QString, text);
        QString why;
        QVERIFY(!parseRecordSourceText(text, &why));
        QVERIFY(!why.isEmpty());
    }

    // A pasted 100,000-character term must go through in one pass.
    void longTexts_data() {
        // patternLength counts the term plus the trailing '*': an n-character term gives n + 1.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qsizetype>("patternLength");
        const qsizetype n = 100000;
        QTest::newRow("arabic paste") << searchQuery(QString(n, QChar(0x0628))) << true << n + 1;
        // 2n apostrophes collapse pairwise to n, and '*' makes n + 1, the same as the Arabic row.
        QTest::newRow("doubled apostrophes") << searchQuery(QString(2 * n, u'\'')) << true << n + 1;
        // The long term with no closing quote and the long run of blanks must both be refused
        // without a reason being checked here.
        QTest::newRow("unclosed") << QString(u" select * from data where Mum1 like '"_s +
                                             QString(n, u'x'))
                                  << false << qsizetype(0);
        QTest::newRow("blanks") << QString(n, u' ') << false << qsizetype(0);
    }

    // The reason pointer is left out, which shows it is optional.
    void longTexts() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(qsizetype, patternLength);
        const std::optional<RecordSourceText> parsed = parseRecordSourceText(text);
        QCOMPARE(parsed.has_value(), accepted);
        if (parsed)
            QCOMPARE(parsed->pattern.size(), patternLength);
    }

    // The shape is accepted but the pattern it carries may still be refused by the matcher.
    void unbalancedBracketParsesButDoesNotCompile() {
        // "ب[" opens a bracket set that is never closed; the parser accepts the literal as text,
        // and compile returns an empty optional for it.
        const std::optional<RecordSourceText> parsed = parseRecordSourceText(searchQuery(u"ب["_s));
        QVERIFY(parsed);
        QVERIFY(!LikePattern::compile(parsed->pattern));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestQueryText)
#include "test_query_text.moc"
