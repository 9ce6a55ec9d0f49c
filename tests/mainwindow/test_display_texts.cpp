// The texts the main window builds: pane texts, the surah name of a reference, numbers read
// from text, and what the verse copy commands put on the clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "FactoryVerseLists.h"
#include "copying/CopyOptions.h"
#include "copying/VerseCopy.h"
#include "copying/VersePicture.h"
#include "corpus/PaneTexts.h"
#include "corpus/VerseLists.h"
#include "data/DecimalText.h"
#include "engine/SurahNameParse.h"
#include "mainwindow/PaneTextLayout.h"
#include "platform/Clipboard.h"

using namespace Qt::StringLiterals;

// Each slot checks one text-building helper directly, on hand-made or factory verse lists, with no
// main window around it.
class TestDisplayTexts : public QObject {
    Q_OBJECT

  private slots:
    void paneTexts() {
        VerseLists lists;
        // Every list has two entries, so ordinal 2 picks the second entry of each: ordinals count
        // from 1.
        lists.List1 = QStringList{u"v1"_s, u"بِسْمِ"_s};
        lists.List2 = QStringList{u"e1"_s, u"In the Name"_s};
        lists.List3 = QStringList{u"a1"_s, u"تفسير"_s};
        lists.List4 = QStringList{u"k1"_s, u"به\u200cناوی"_s};
        const PaneTexts texts =
            PaneTexts::forVerse(lists, 2, u"الفاتحة 1"_s, u"Al-Fatiha"_s, u"1"_s);
        // The verse pane wraps the entry as "( entry ) ", then adds the reference, "] " and a
        // tatweel; the Arabic pane only adds a trailing blank; the English pane builds "[entry]
        // name (number)".
        QCOMPARE(texts.verse, u"( بِسْمِ ) الفاتحة 1] \u0640"_s);
        QCOMPARE(texts.arabic, u"تفسير "_s);
        // The Kurdish text comes back unchanged, zero-width non-joiner included.
        QCOMPARE(texts.kurdish, u"به\u200cناوی"_s);
        QCOMPARE(texts.english, u"[In the Name]  Al-Fatiha (1)"_s);

        // Ordinals outside the lists read as empty entries, never beyond them.
        for (qint64 ordinal : {qint64(0), qint64(3), qint64(-5), qint64(1) << 40}) {
            const PaneTexts empty = PaneTexts::forVerse(lists, ordinal, u"R"_s, u"N"_s, u"7"_s);
            // The decoration stays around the missing entry, giving two blanks inside the
            // brackets, while the Kurdish pane gets a null string with nothing added.
            QCOMPARE(empty.verse, u"(  ) R] \u0640"_s);
            QCOMPARE(empty.arabic, u" "_s);
            QCOMPARE(empty.kurdish, QString());
            QCOMPARE(empty.english, u"[]  N (7)"_s);
        }
    }

    void surahNameOfAReference_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("name");  // "<none>": no position qualifies
        QTest::newRow("three digits") << u"البقرة 255"_s << u"البقرة"_s;
        QTest::newRow("one digit") << u"البقرة 7"_s << u"البقرة"_s;
        QTest::newRow("two digits") << u"الناس 12"_s << u"الناس"_s;
        // " ص 5": blanks at i = 2 and i = 4; the later, empty result wins.
        QTest::newRow("sad with leading blank") << u" ص 5"_s << QString();
        QTest::newRow("no blank") << u"abcdef"_s << u"<none>"_s;
        QTest::newRow("four digits") << u"name 1234"_s << u"<none>"_s;
        QTest::newRow("empty") << QString() << u"<none>"_s;
        QTest::newRow("blank only") << u" "_s << u"<none>"_s;
        QTest::newRow("two characters") << u" 1"_s << QString();
    }
    void surahNameOfAReference() {
        QFETCH(QString, reference);
        QFETCH(QString, name);
        const std::optional<QString> parsed = parseSurahName(reference);
        QCOMPARE(parsed.value_or(u"<none>"_s), name);
    }

    void decimalText() {
        // leadingDigits reads digits only from the first character and stops at the first
        // non-digit; text that starts with anything else gives 0.
        QCOMPARE(DecimalText::leadingDigits(u""_s), 0);
        QCOMPARE(DecimalText::leadingDigits(u"6236"_s), 6236);
        QCOMPARE(DecimalText::leadingDigits(u"12ab"_s), 12);
        QCOMPARE(DecimalText::leadingDigits(u"x12"_s), 0);
        // For 400 nines the test only asks for a value above 6236 and does not fix the exact
        // number.
        QVERIFY(DecimalText::leadingDigits(QString(400, u'9')) > 6236);
        QCOMPARE(DecimalText::roundedValue(u""_s), 0);
        // roundedValue skips a leading blank and keeps the sign. 2.5 gives 2 and 3.5 gives 4, so
        // halves go to the even neighbour. The "x" after 6.6 is ignored, and text with no number
        // gives 0.
        QCOMPARE(DecimalText::roundedValue(u" 113"_s), 113);
        QCOMPARE(DecimalText::roundedValue(u"-1"_s), -1);
        QCOMPARE(DecimalText::roundedValue(u"2.5"_s), 2);
        QCOMPARE(DecimalText::roundedValue(u"3.5"_s), 4);
        QCOMPARE(DecimalText::roundedValue(u"6.6x"_s), 7);
        QCOMPARE(DecimalText::roundedValue(u"abc"_s), 0);
        QVERIFY(DecimalText::roundedValue(QString(400, u'9')) > 113);
    }

    void verseCopyTexts() {
        const PaneTexts empty;
        // Verse copies the verse pane as it is, while each explanation command wraps its text in "
        // (" and ") " even when that text is empty; VerseAll on empty panes therefore gives three
        // empty brackets.
        QCOMPARE(verseCopyText(VerseCopy::Verse, empty), QString());
        QCOMPARE(verseCopyText(VerseCopy::VerseEnglish, empty), u" () "_s);
        QCOMPARE(verseCopyText(VerseCopy::VerseAll, empty), u" ()  ()  () "_s);

        // The aggregate's order is verse, Arabic, Kurdish, English; the Arabic text's trailing
        // blank stays inside its brackets.
        const PaneTexts panes{u"V"_s, u"A "_s, u"K\u200c"_s, u"[E]  Al-Fatiha (1)"_s};
        QCOMPARE(verseCopyText(VerseCopy::ArabicOnly, panes), u" (A ) "_s);
        QCOMPARE(verseCopyText(VerseCopy::KurdishOnly, panes), u" (K\u200c) "_s);
        QCOMPARE(verseCopyText(VerseCopy::VerseArabic, panes), u"V (A ) "_s);
        QCOMPARE(verseCopyText(VerseCopy::VerseAll, panes),
                 u"V (A )  (K\u200c)  ([E]  Al-Fatiha (1)) "_s);
    }

    // The copy options against 2:255, alone and together; the defaults copy the pane as it is.
    void verseCopyOptions() {
        const VerseLists& lists = factoryVerseLists();
        const QStringList& unvoweled = factoryUnvoweledVerses();
        const qint64 ayatAlKursi = 262;
        const PaneTexts panes =
            PaneTexts::forVerse(lists, ayatAlKursi, u"البقرة 255"_s, u"Al-Baqarah"_s, u"255"_s);
        // Ordinals count from 1 while the lists index from 0, so 262 reads List1[261].
        const QString voweled = lists.List1[ayatAlKursi - 1];
        const QString clean =
            u"الله لا إله إلا هو الحي القيوم لا تأخذه سنة ولا نوم له ما في السماوات وما في الأرض "
            u"من ذا الذي يشفع عنده إلا بإذنه يعلم ما بين أيديهم وما خلفهم ولا يحيطون بشيء من علمه "
            u"إلا بما شاء وسع كرسيه السماوات والأرض ولا يئوده حفظهما وهو العلي العظيم"_s;
        // The plain-bracket verse shared by every case in which only the reference part changes.
        const QString inPlain = u"( "_s + voweled + u" ) "_s;

        using Ref = CopyOptions::Reference;
        constexpr auto western = CopyOptions::Digits::Western;
        constexpr auto indic = CopyOptions::Digits::ArabicIndic;
        constexpr auto plain = CopyOptions::Brackets::Plain;
        constexpr auto ornate = CopyOptions::Brackets::Ornate;
        struct Case {
            const char* name;
            CopyOptions options;
            UiLanguage language;
            VerseCopy command;
            QString text;
        };
        // The first case must reproduce the verse pane exactly; the second spells that text out,
        // showing that the default reference style is the surah name, the verse number, "] " and a
        // tatweel.
        const Case cases[] = {
            {"defaults", {}, UiLanguage::Arabic, VerseCopy::Verse, panes.verse},
            {"defaults spelled out",
             {},
             UiLanguage::English,
             VerseCopy::Verse,
             inPlain + u"البقرة 255] ـ"_s},
            {"without vowels",
             {false, Ref::Specified, western, plain},
             UiLanguage::English,
             VerseCopy::Verse,
             u"( "_s + clean + u" ) البقرة 255] ـ"_s},
            {"numbers",
             {true, Ref::Numbers, western, plain},
             UiLanguage::English,
             VerseCopy::Verse,
             inPlain + u"(2:255)"_s},
            {"names in English",
             {true, Ref::Names, western, plain},
             UiLanguage::English,
             VerseCopy::Verse,
             inPlain + u"Al-Baqarah 2:255"_s},
            {"names in Arabic",
             {true, Ref::Names, indic, plain},
             UiLanguage::Arabic,
             VerseCopy::Verse,
             inPlain + u"البقرة ٢:٢٥٥"_s},
            {"names in Kurdish",
             {true, Ref::Names, western, plain},
             UiLanguage::Kurdish,
             VerseCopy::Verse,
             inPlain + u"البقرة 2:255"_s},
            {"specified, Arabic-Indic digits",
             {true, Ref::Specified, indic, plain},
             UiLanguage::English,
             VerseCopy::Verse,
             inPlain + u"البقرة ٢٥٥] ـ"_s},
            {"ornate",
             {true, Ref::Specified, western, ornate},
             UiLanguage::English,
             VerseCopy::Verse,
             u"﴿ "_s + voweled + u" ﴾ البقرة 255] ـ"_s},
            {"all with an explanation",
             {false, Ref::Numbers, indic, ornate},
             UiLanguage::English,
             VerseCopy::VerseArabic,
             u"﴿ "_s + clean + u" ﴾ (٢:٢٥٥) ("_s + panes.arabic + u") "_s},
            {"an explanation alone",
             {false, Ref::Numbers, indic, ornate},
             UiLanguage::English,
             VerseCopy::EnglishOnly,
             u" ("_s + panes.english + u") "_s},
        };
        // Each case builds a CopyStyle from its options, the unvoweled list and the interface
        // language; QVERIFY2 reports the failing case's name.
        for (const Case& c : cases) {
            const QString copied =
                verseCopyText(c.command, panes, lists, {c.options, &unvoweled, c.language});
            QVERIFY2(copied == c.text, c.name);
        }

        // No verse, or no texts without vowels to take: the pane's text, the marks kept.
        const CopyStyle unvoweledStyle{{false, Ref::Specified, western, plain}, nullptr, {}};
        QCOMPARE(copiedVerse(panes, lists, unvoweledStyle), panes.verse);
        const CopyStyle numbered{{true, Ref::Numbers, western, plain}, nullptr, {}};
        QCOMPARE(copiedVerse(PaneTexts{}, lists, numbered), QString());
    }

    // 112:1 as a picture: the width asked for (kept within bounds), the text in its colour near
    // the top, the verse on the right as Arabic reads and the English from the left.
    void versePicture() {
        const VerseLists& lists = factoryVerseLists();
        const PaneTexts panes =
            PaneTexts::forVerse(lists, 6222, u"الإخلاص 1"_s, u"Al-Ikhlas"_s, u"1"_s);
        QFont font;
        font.setPointSize(20);
        const PictureColours colours{QColor(250, 245, 230), QColor(120, 20, 20)};
        // Four fonts and three flags go to versePictureParagraphs; the result is drawn at 1080
        // pixels wide.
        const QImage picture = renderVersePicture(
            versePictureParagraphs(panes, {font, font, font, font}, {false, false, true}), colours,
            1080);
        QCOMPARE(picture.width(), 1080);
        QVERIFY(picture.height() > 100);

        // Rows and columns that hold pixels of the text's colour.
        QList<int> inkRows;
        int leftmost = picture.width();
        int rightmost = -1;
        const int verseRows = picture.height() / 4;
        bool inkInVerseLeftQuarter = false;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Only pixels exactly equal to the text colour count, so blended edge pixels of
                // glyphs are left out.
                if (picture.pixelColor(x, y).rgb() != colours.text.rgb())
                    continue;
                // The scan runs row by row, so checking the last entry is enough to record each
                // inked row once.
                if (inkRows.isEmpty() || inkRows.last() != y)
                    inkRows.append(y);
                if (y < verseRows && x < picture.width() / 4)
                    inkInVerseLeftQuarter = true;
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
        QVERIFY(!inkRows.isEmpty());
        // The top quarter of the picture is taken as the verse's band, and ink must begin inside
        // it.
        QVERIFY(inkRows.first() < verseRows);
        // The verse's one line ends on the right; the English starts near the left margin.
        QVERIFY(!inkInVerseLeftQuarter);
        QVERIFY(rightmost > picture.width() * 3 / 4);
        QVERIFY(leftmost < picture.width() / 8);

        const QImage narrow = renderVersePicture({{u"x"_s, font}}, colours, 10);
        // A width of 10 is raised to kPictureMinWidth.
        QCOMPARE(narrow.width(), kPictureMinWidth);
    }

    // A replaced pane shows the new text from its start, whatever the reader did in the old one.
    void paneTextReplacement() {
        QPlainTextEdit pane;
        pane.resize(200, 80);
        // The pane is shown so that layout and the scroll bar have real sizes; the long repeated
        // text is there to make it scroll.
        PaneTextLayout::install(&pane);
        pane.show();
        const QString longText = QString(u"بِسْمِ ٱللَّهِ "_s).repeated(200);
        // Long texts come after short or empty ones and the other way round, so each replacement
        // starts from a pane scrolled to the end with a selection.
        const QStringList texts{longText, u"short"_s, QString(), longText, u"e"_s};
        for (const QString& text : texts) {
            PaneTextLayout::replaceText(&pane, text);
            QCOMPARE(pane.toPlainText(), text);
            QCOMPARE(pane.textCursor().position(), 0);
            QVERIFY(!pane.textCursor().hasSelection());
            QCOMPARE(pane.verticalScrollBar()->value(), 0);
            // The reader scrolls to the end and selects up to it.
            pane.moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
            pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
        }
        // None of the texts contains a line break, so one block after the last replacement shows
        // that replacing adds no blocks.
        QVERIFY(pane.document()->blockCount() == 1);
    }

    void clipboardHoldsExactlyTheCopiedText() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // HTML is put on the clipboard first, so the checks show that putOnClipboard replaces all
        // of the clipboard's data and not just its plain text.
        auto* other = new QMimeData;
        other->setHtml(u"<b>other</b>"_s);
        clipboard->setMimeData(other);
        // The non-joiner and the right-to-left mark at the end check that invisible characters
        // come back unchanged.
        const QString text = u"( بِسْمِ ٱللَّهِ ۚ ) \u200c\u200f"_s;
        putOnClipboard(text);
        QCOMPARE(clipboard->text(), text);
        QVERIFY(!clipboard->mimeData()->hasHtml());
    }
};

QTEST_MAIN(TestDisplayTexts)
#include "test_display_texts.moc"
