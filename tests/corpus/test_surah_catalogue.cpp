/*
 * Checks the built-in surah catalogue: the table's totals and uniqueness, and its four lookups.
 * findByItemText and findByArabicName must match exact strings only. findByReadersName accepts the
 * looser forms a reader types, such as numbers in three digit sets, beginnings, names without the
 * article or hamza, and other transliterations. findByOrdinal maps a 1-based corpus ordinal to its
 * surah, and everyRowFindsItself runs every lookup on each row's own fields.
 */
#include <QTest>

#include "corpus/SurahCatalogue.h"

using namespace Qt::StringLiterals;

class TestSurahCatalogue : public QObject {
    Q_OBJECT

  private slots:
    void tableInvariants() {
        const auto& rows = SurahCatalogue::instance().rows();
        QCOMPARE(int(rows.size()), SurahCatalogue::kSurahCount);
        int sum = 0;
        QSet<QString> names, items;
        for (const Surah& s : rows) {
            sum += s.verseCount;
            names.insert(s.arabicName);
            items.insert(s.itemText);
            // Item texts may hold no single quote and none of * ? # [.
            QVERIFY(!s.itemText.contains(QLatin1Char('\'')));
            for (QChar c : {u'*', u'?', u'#', u'['})
                QVERIFY(!s.itemText.contains(c));
        }
        QCOMPARE(sum, SurahCatalogue::kVerseCount);
        QCOMPARE(names.size(), 114);
        QCOMPARE(items.size(), 114);
        // No item text may begin another item text.
        for (const Surah& a : rows)
            for (const Surah& b : rows)
                if (&a != &b)
                    QVERIFY2(!b.itemText.startsWith(a.itemText), qPrintable(a.itemText));
        QCOMPARE(rows[1].verseCount, 286);
        QCOMPARE(rows[104].transliteration, QStringLiteral("al-Fil"));
    }

    void findByItemText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        // An item text has exactly five blanks between the two names. It is matched
        // case-sensitively and without trimming.
        QTest::newRow("exact") << QStringLiteral("الفاتحة     Al-Fatiha") << 1;
        QTest::newRow("four blanks") << QStringLiteral("الفاتحة    Al-Fatiha") << 0;
        QTest::newRow("six blanks") << QStringLiteral("الفاتحة      Al-Fatiha") << 0;
        QTest::newRow("trailing blank") << QStringLiteral("الفاتحة     Al-Fatiha ") << 0;
        QTest::newRow("small letters") << QStringLiteral("الفاتحة     al-fatiha") << 0;
        QTest::newRow("last") << QStringLiteral("الناس     An-Nas") << 114;
        QTest::newRow("empty") << QString() << 0;
    }
    void findByItemText() {
        QFETCH(QString, text);
        QFETCH(int, number);
        const Surah* s = SurahCatalogue::instance().findByItemText(text);
        QCOMPARE(s ? s->number : 0, number);
        if (number == 1)
            QCOMPARE(s->verseCount, 7);
    }

    void findByArabicName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        // Exact matching means الحج must not hit الحجر, and neither a plain alef for آل nor a
        // leading blank is forgiven.
        QTest::newRow("hajj not hijr") << QStringLiteral("الحج") << 22;
        QTest::newRow("hijr") << QStringLiteral("الحجر") << 15;
        QTest::newRow("hujurat") << QStringLiteral("الحجرات") << 49;
        QTest::newRow("qaf") << QStringLiteral("ق") << 50;
        QTest::newRow("quraish") << QStringLiteral("قريش") << 106;
        QTest::newRow("inner space") << QStringLiteral("آل عمران") << 3;
        QTest::newRow("plain alef") << QStringLiteral("ال عمران") << 0;
        QTest::newRow("leading blank") << QStringLiteral(" ص") << 0;
    }
    void findByArabicName() {
        QFETCH(QString, name);
        QFETCH(int, number);
        const Surah* s = SurahCatalogue::instance().findByArabicName(name);
        QCOMPARE(s ? s->number : 0, number);
    }

    void findByReadersName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        // Numbers are trimmed and must lie in 1..114.
        QTest::newRow("number") << QStringLiteral(" 2 ") << 2;
        QTest::newRow("last number") << QStringLiteral("114") << 114;
        QTest::newRow("no such number") << QStringLiteral("115") << 0;
        QTest::newRow("zero") << QStringLiteral("0") << 0;
        QTest::newRow("Arabic name") << QStringLiteral("البقرة") << 2;
        QTest::newRow("Arabic beginning") << QStringLiteral("آل عم") << 3;
        QTest::newRow("transliteration") << QStringLiteral("Al-Baq") << 2;
        QTest::newRow("without article or case") << QStringLiteral("baq") << 2;
        QTest::newRow("inner article") << QStringLiteral("imran") << 3;
        // A whole name wins over a longer one it begins.
        QTest::newRow("whole over An-Nasr") << QStringLiteral("An-Nas") << 114;
        QTest::newRow("whole over As-Saffat") << QStringLiteral("As-Saff") << 61;
        QTest::newRow("whole without article") << QStringLiteral("Ala") << 87;
        QTest::newRow("Arabic without hamza") << QStringLiteral("ابراهيم") << 14;
        QTest::newRow("Arabic beginning without hamza") << QStringLiteral("الانع") << 6;
        QTest::newRow("Arabic from a Persian keyboard") << QStringLiteral("یوسف") << 12;
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("٢") << 2;
        QTest::newRow("Extended Arabic-Indic digits, as Sorani types them")
            << QStringLiteral("۱۸") << 18;
        QTest::newRow("Arabic-Indic number past the last") << QStringLiteral("١١٥") << 0;
        QTest::newRow("doubled vowels") << QStringLiteral("Al-Faatiha") << 1;
        QTest::newRow("ee for i") << QStringLiteral("Yaseen") << 36;
        QTest::newRow("aw for ou") << QStringLiteral("At-Tawba") << 9;
        QTest::newRow("yy for iy") << QStringLiteral("Al-Bayyina") << 98;
        QTest::newRow("dh for z") << QStringLiteral("Adh-Dhaariyat") << 51;
        QTest::newRow("article assimilated, typed unassimilated")
            << QStringLiteral("Al-Nas") << 114;
        QTest::newRow("article and a blank") << QStringLiteral("al baqara") << 2;
        QTest::newRow("letters by their names") << QStringLiteral("ياسين") << 36;
        QTest::newRow("letters by their names, letter forms") << QStringLiteral("طاها") << 20;
        QTest::newRow("Arabic without its article") << QStringLiteral("فاتحة") << 1;
        QTest::newRow("unknown") << QStringLiteral("xyz") << 0;
        QTest::newRow("blank") << QStringLiteral("  ") << 0;
    }
    void findByReadersName() {
        QFETCH(QString, text);
        QFETCH(int, number);
        const Surah* s = SurahCatalogue::instance().findByReadersName(text);
        QCOMPARE(s ? s->number : 0, number);
    }

    void everyRowFindsItself() {
        const auto& cat = SurahCatalogue::instance();
        // first is the ordinal of the current surah's first verse. After surah 1 it moves from 1
        // to 8, so ordinals 1 and 7 must both find surah 1.
        qint64 first = 1;
        for (const Surah& s : cat.rows()) {
            QCOMPARE(cat.findByArabicName(s.arabicName), &s);
            QCOMPARE(cat.findByItemText(s.itemText), &s);
            QCOMPARE(cat.findByReadersName(s.arabicName), &s);
            QCOMPARE(cat.findByReadersName(s.transliteration), &s);
            // Spelled with long vowels doubled, as other transliterations write them.
            QString doubled = s.transliteration;
            // For example, al-Fil becomes aal-Feel; capital letters are left alone.
            doubled.replace(u'a', u"aa"_s).replace(u'i', u"ee"_s).replace(u'u', u"oo"_s);
            QVERIFY2(cat.findByReadersName(doubled) == &s, qPrintable(doubled));
            QCOMPARE(cat.findByOrdinal(first), &s);
            first += s.verseCount;
            QCOMPARE(cat.findByOrdinal(first - 1), &s);
        }
        QCOMPARE(cat.itemTexts().size(), 114);
        QCOMPARE(cat.findByOrdinal(0), nullptr);
        // Ordinal 0 and the ordinal one past the last verse must find nothing.
        QCOMPARE(cat.findByOrdinal(first), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestSurahCatalogue)
#include "test_surah_catalogue.moc"
