// Pane styles on the real window: the triggers of the style application, the bold boxes and
// their flags, the reset and what survives a restart.
#include <QLineEdit>
#include <QRawFont>
#include <QTextLayout>

#include "MainWindowFixture.h"
#include "copying/Surat1.h"
#include "corpus/SurahCatalogue.h"
#include "database/Schema.h"
#include "database/SqliteDatabase.h"
#include "engine/UthmaniVerses.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SurahBox.h"
#include "presentation/PaneStyleRules.h"

using namespace Qt::StringLiterals;

namespace {

// Polls, while processing events, until the three timers are all stopped, which the tests take to
// mean that the style application has finished. It returns false if MainWindowFixture::kPatience
// runs out first, so every caller wraps it in QVERIFY.
bool styled(const Quran1& w) {
    return QTest::qWaitFor(
        [&] {
            return !control<QTimer>(w, u"Timer3"_s)->isActive() &&
                   !control<QTimer>(w, u"Timer2"_s)->isActive() &&
                   !control<QTimer>(w, u"Timer1"_s)->isActive();
        },
        MainWindowFixture::kPatience);
}

// Gives "family size" plus " bold" when bold, for example "Tahoma 10" or "Traditional Arabic 14
// bold". Italic is not part of the string, so a pane's italic never shows in the style
// comparisons.
QString style(const QPlainTextEdit* pane) {
    const QFont font = pane->font();
    return u"%1 %2%3"_s.arg(font.family()).arg(font.pointSize()).arg(font.bold() ? u" bold" : u"");
}

// The order Text4, Te1, TE2, TE3 is the verse, Arabic, Kurdish and English pane. The pane numbers
// 0 to 3 in the bold-box data index into this same order.
QStringList styles(const Quran1& w) {
    return {
        style(control<QPlainTextEdit>(w, u"Text4"_s)), style(control<QPlainTextEdit>(w, u"Te1"_s)),
        style(control<QPlainTextEdit>(w, u"TE2"_s)), style(control<QPlainTextEdit>(w, u"TE3"_s))};
}

// Gives one mark per bold box, X for ticked and - for not. The boxes go in pane order, so Check3
// comes before Check2: the factory state "XX--" means the verse and Arabic panes are bold.
QString ticks(const Quran1& w) {
    QString marks;
    for (const QCheckBox* box :
         {control<QCheckBox>(w, u"Check0"_s), control<QCheckBox>(w, u"Check1"_s),
          control<QCheckBox>(w, u"Check3"_s), control<QCheckBox>(w, u"Check2"_s)})
        marks += box->isChecked() ? u'X' : u'-';
    return marks;
}

// findText gives -1 for an entry that is not in the list, and setCurrentIndex(-1) then leaves the
// box with no current item.
void pick(QComboBox* list, const QString& entry) {
    list->setCurrentIndex(list->findText(entry));
}

// The factory row as the reset leaves it.
const Stored kFactory = {
    {u"Aia"_s, u"Traditional Arabic-Q"_s},
    {u"Ara"_s, u"Traditional Arabic"_s},
    {u"Kurd"_s, u"Tahoma-Quvel"_s},
    {u"Eng"_s, u"Tahoma"_s},
    {u"AiaNo"_s, u"20"_s},
    {u"AraNo"_s, u"14"_s},
    {u"KurdNo"_s, u"11"_s},
    {u"EngNo"_s, u"10"_s},
    {u"NO4"_s, u"0"_s},
    {u"NO3"_s, u"0"_s},
    {u"NO2"_s, u"1"_s},
    {u"NO1"_s, u"1"_s},
    {u"Lang"_s, u"English"_s},
};

}  // namespace

// Each test that needs the window builds its own MainWindowFixture, so choices stored in one test
// do not reach the next.
class TestPaneStyles : public QObject {
    Q_OBJECT

  private slots:
    // Each font name of the lists and the factory styles renders with a font of its script.
    void namedFontsRenderTheirScript_data() {
        // Each row pairs a font name offered by the lists or the factory row with one letter of
        // the script that font is meant to show.
        QTest::addColumn<QString>("name");
        QTest::addColumn<char32_t>("letter");
        QTest::newRow("verse") << u"Traditional Arabic-Q"_s << U'\u06D6';  // a pause mark
        QTest::newRow("Arabic") << u"Traditional Arabic"_s << U'\u0628';
        QTest::newRow("Andalus") << u"Andalus"_s << U'\u0628';
        QTest::newRow("Kurdish") << u"Tahoma-Quvel"_s << U'\u0695';
        QTest::newRow("Kurdish K") << u"Tahoma-K"_s << U'\u06B5';
        QTest::newRow("Kurdish tafseer") << u"Quran Kurdish Tafseer"_s << U'\u06CE';
        QTest::newRow("Latin") << u"Tahoma"_s << U'e';
    }
    void namedFontsRenderTheirScript() {
        QFETCH(QString, name);
        QFETCH(char32_t, letter);
        // The size arrives as text, as the size lists hold it. The checks below confirm the name
        // is kept exactly and "20" becomes 20 points.
        const QFont font = PaneStyleRules::withNameAndSize(QFont(), name, u"20");
        QCOMPARE(font.family(), name);
        QCOMPARE(font.pointSize(), 20);
        // QRawFont::fromFont gives the font actually resolved. If that font lacks the letter, the
        // message shows the family QFontInfo matched, which names the substitute.
        QVERIFY2(QRawFont::fromFont(font).supportsCharacter(letter),
                 qPrintable(QFontInfo(font).family()));
    }

    // Amiri Quran writes every Uthmani verse with its own glyphs: none missing (glyph 0), no
    // mark left without its letter (a dotted circle), nothing taken from another font.
    void everyUthmaniVerseShapesInAmiriQuran() {
        QString why;
        // The search database in the factory directory is opened read-only. On failure, why
        // receives the reason that the next check prints.
        const auto search = SqliteDatabase::open(
            QStringLiteral(ZEPHYRANE_FACTORY_DIR "/") + schema::kSearchDatabaseFile,
            SqliteDatabase::Mode::ReadOnly, &why);
        QVERIFY2(search, qPrintable(why));
        const UthmaniVerses uthmani = UthmaniVerses::read(*search);
        // The verse count must equal VerseLists::kCount, so the loop below covers every verse and
        // not just the ones that loaded.
        QCOMPARE(uthmani.texts().size(), VerseLists::kCount);
        QFont font(u"Amiri Quran"_s, 20);
        const QRawFont amiri = QRawFont::fromFont(font);
        QCOMPARE(amiri.familyName(), u"Amiri Quran"_s);
        // A shaper inserts the dotted circle (U+25CC) under a mark that has no letter to sit on.
        // Its glyph must be a real one, not 0, so the check at the end of the loop can tell it
        // apart from a missing glyph.
        const QList<quint32> dottedCircle = amiri.glyphIndexesForString(u"\u25CC"_s);
        QCOMPARE(dottedCircle.size(), 1);
        QVERIFY(dottedCircle[0] != 0);
        int shaped = 0;
        for (const QString& verse : uthmani.texts()) {
            // A single right-to-left line is enough to make QTextLayout shape the whole verse. The
            // resulting glyph runs then report which raw font drew each part.
            QTextLayout layout(verse, font);
            QTextOption option;
            option.setTextDirection(Qt::RightToLeft);
            layout.setTextOption(option);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                // A run drawn in another family means Qt fell back to a different font for some
                // character.
                QVERIFY2(run.rawFont().familyName() == amiri.familyName(),
                         qPrintable(run.rawFont().familyName() + u": "_s + verse));
                const QList<quint32> glyphs = run.glyphIndexes();
                QVERIFY2(!glyphs.contains(0) && !glyphs.contains(dottedCircle[0]),
                         qPrintable(verse));
            }
            ++shaped;
        }
        // The shaped count guards against the loop ending early without a failed check.
        QCOMPARE(shaped, VerseLists::kCount);
    }

    void pickedSizeStylesOnlyItsPane() {
        MainWindowFixture fx;
        Quran1& w = *fx.window;
        QVERIFY(styled(w));
        QCOMPARE(styles(w),
                 (QStringList{u"Traditional Arabic-Q 20 bold"_s, u"Traditional Arabic 14 bold"_s,
                              u"Tahoma-Quvel 11"_s, u"Tahoma 10"_s}));
        // Te1 and TE2 are made italic before the size pick. Because expected is read afterwards
        // and italic is not part of the style string, only the size of pane 2 has to change.
        for (QPlainTextEdit* pane :
             {control<QPlainTextEdit>(w, u"Te1"_s), control<QPlainTextEdit>(w, u"TE2"_s)}) {
            QFont italic = pane->font();
            italic.setItalic(true);
            pane->setFont(italic);
        }
        QStringList expected = styles(w);
        // Index 2 is TE2, the Kurdish pane, and Combo8 is its size list.
        expected[2] = u"Tahoma-Quvel 30"_s;

        pick(control<QComboBox>(w, u"Combo8"_s), u"30"_s);
        // The pick only starts Timer2, because the styling itself is deferred. The stored KurdNo,
        // however, is already "30".
        QVERIFY(control<QTimer>(w, u"Timer2"_s)->isActive());
        QVERIFY(styled(w));
        QCOMPARE(styles(w), expected);
        QCOMPARE(fx.storedValue(u"KurdNo"_s), u"30"_s);
        // The style application leaves the Arabic explanation's italic alone.
        QVERIFY(control<QPlainTextEdit>(w, u"Te1"_s)->font().italic());
        QVERIFY(!control<QPlainTextEdit>(w, u"TE2"_s)->font().italic());
    }

    // The Uthmani script sets the verse pane, and the verse grid's and the result grid's text,
    // in Amiri Quran at the size and boldness chosen; the simple script brings back the chosen
    // font. A script change keeps the verse read current and in view.
    void uthmaniScriptSetsTheVerseInAmiriQuran() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(styled(w));
        auto* pane = control<QPlainTextEdit>(w, u"Text4"_s);
        const QStringList simple = styles(w);
        // This is the result grid's font under the simple script. Later checks require that the
        // Uthmani switch changes only its family and that the switch back restores it exactly.
        const QFont resultFont = control<RecordGrid>(w, u"DBGrid1"_s)->font();
        w.findChild<QAction*>(u"UthmaniScript"_s)->trigger();
        QVERIFY(styled(w));
        QStringList expected = simple;
        // Only the verse pane changes, to Amiri Quran at the size 20 and boldness already chosen;
        // the other panes keep their styles.
        expected[0] = u"Amiri Quran 20 bold"_s;
        QCOMPARE(styles(w), expected);
        QCOMPARE(fx.sources.store->read(settings::kVerseScript), u"uthmani"_s);
        // A size picked while the Uthmani script is on still reaches the verse pane, at 24.
        pick(control<QComboBox>(w, u"Combo6"_s), u"24"_s);
        QVERIFY(styled(w));
        QCOMPARE(style(pane), u"Amiri Quran 24 bold"_s);

        // The result grid shows the Uthmani word holding the simple word matched, one word
        // where the simple text has two (يا أيها).
        auto* results = control<RecordGrid>(w, u"DBGrid1"_s);
        control<QLineEdit>(w, u"Text"_s)->setText(u"يا أيها الناس"_s);
        QVERIFY(fx.settle());
        // The search runs after settling, so the test waits until the result grid has at least one
        // row.
        QVERIFY(QTest::qWaitFor([&] { return results->model()->rowCount() > 0; },
                                MainWindowFixture::kPatience));
        QCOMPARE(results->model()->index(0, 0).data().toString(), u"يَـٰٓأَيُّهَا"_s);
        QCOMPARE(results->font().family(), u"Amiri Quran"_s);
        // The result grid takes Amiri Quran's family but keeps its own point size, not the verse
        // pane's 24.
        QCOMPARE(results->font().pointSize(), resultFont.pointSize());

        // Command2 followed by the surah at index 1 fills the verse pane and verse grid. The pane
        // opens with the first verse in parentheses, written in Uthmani letters.
        control<QPushButton>(w, u"Command2"_s)->click();
        control<SurahBox>(w, u"Combo1"_s)->setCurrentIndex(1);
        QVERIFY(fx.settle());
        QVERIFY2(pane->toPlainText().startsWith(u"( الٓمٓ ) "_s), qPrintable(pane->toPlainText()));
        auto* grid = control<RecordGrid>(w, u"DBGrid2"_s);
        QCOMPARE(grid->font().family(), u"Amiri Quran"_s);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), u"الٓمٓ"_s);  // the text column

        w.findChild<QAction*>(u"SimpleScript"_s)->trigger();
        QVERIFY(styled(w));
        QVERIFY(fx.settle());
        // Returning to the simple script restores the chosen family. It keeps the 24 picked under
        // Uthmani, so both scripts share one size choice.
        QCOMPARE(style(pane), u"Traditional Arabic-Q 24 bold"_s);
        QVERIFY2(pane->toPlainText().startsWith(u"( الم ) "_s), qPrintable(pane->toPlainText()));
        QCOMPARE(grid->model()->index(0, 0).data().toString(), u"الم"_s);
        QCOMPARE(fx.sources.store->read(settings::kVerseScript), u"simple"_s);
        // Back in simple text, the matched word shows as the single simple word "يا" again.
        QCOMPARE(results->model()->index(0, 0).data().toString(), u"يا"_s);
        QCOMPARE(results->font(), resultFont);

        // Taller or lower rows leave the verse read in view, still current.
        w.goToVerse(SurahCatalogue::instance().rows()[1], 58);
        QVERIFY(fx.settle());
        const qint64 read = w.engine().currentVerseOrdinal();
        // Each switch changes the row heights, but the verse ordinal must stay the same, row 57
        // must stay current, and its rectangle must still meet the grid's viewport.
        for (const QString& script : {u"UthmaniScript"_s, u"SimpleScript"_s}) {
            w.findChild<QAction*>(script)->trigger();
            QVERIFY(styled(w));
            QVERIFY(fx.settle());
            QCOMPARE(w.engine().currentVerseOrdinal(), read);
            QCOMPARE(grid->currentIndex().row(), 57);
            QVERIFY2(grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex())),
                     qPrintable(script));
        }
    }

    // Each box maps to its pane's place in styles() and to its stored flag. Check3 belongs to the
    // Kurdish pane (2) and Check2 to the English pane (3).
    void boldBoxWritesItsPanesFlag_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("pane");
        QTest::addColumn<QString>("flag");
        QTest::newRow("Check0 verse") << u"Check0"_s << 0 << u"NO4"_s;
        QTest::newRow("Check1 Arabic") << u"Check1"_s << 1 << u"NO3"_s;
        QTest::newRow("Check3 Kurdish") << u"Check3"_s << 2 << u"NO2"_s;
        QTest::newRow("Check2 English") << u"Check2"_s << 3 << u"NO1"_s;
    }
    void boldBoxWritesItsPanesFlag() {
        QFETCH(QString, box);
        QFETCH(int, pane);
        QFETCH(QString, flag);
        MainWindowFixture fx;
        Quran1& w = *fx.window;
        QVERIFY(styled(w));
        auto* bold = w.findChild<QCheckBox*>(box);
        const QPlainTextEdit* panes[] = {
            control<QPlainTextEdit>(w, u"Text4"_s), control<QPlainTextEdit>(w, u"Te1"_s),
            control<QPlainTextEdit>(w, u"TE2"_s), control<QPlainTextEdit>(w, u"TE3"_s)};
        // These are the styles of the three other panes before any toggle. Each round below must
        // leave them unchanged.
        const QStringList others = [&] {
            QStringList all = styles(w);
            all.removeAt(pane);
            return all;
        }();

        // The first round flips the box with click, which acts as a user would. The second flips
        // it back with setChecked, so a change made in code must also store the flag and start
        // Timer2.
        for (bool byUser : {true, false}) {
            const bool ticked = !bold->isChecked();
            if (byUser)
                bold->click();
            else
                bold->setChecked(ticked);
            QVERIFY(control<QTimer>(w, u"Timer2"_s)->isActive());
            // The flag is written before the timer runs, and it is inverted: a ticked box stores
            // "0" and an unticked box stores "1".
            QCOMPARE(fx.storedValue(flag), ticked ? u"0"_s : u"1"_s);
            QVERIFY(styled(w));
            QCOMPARE(panes[pane]->font().bold(), ticked);
            QCOMPARE(bold->isChecked(), ticked);
            QStringList unchanged = styles(w);
            unchanged.removeAt(pane);
            QCOMPARE(unchanged, others);
        }
    }

    // The boxes show the stored flags once the stored sizes have brought the styles.
    void storedFlagAtStart_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("after");
        // A stored value that reads as exactly zero (" -0.0 " included) ticks the box. So does a
        // value that is not a whole number, such as empty, "x" or "5x", and all of these are
        // rewritten as "0". Any other number, such as "2" or "0.4", is kept as written and leaves
        // the box unticked.
        QTest::newRow("0") << u"0"_s << true << u"0"_s;
        QTest::newRow("1") << u"1"_s << false << u"1"_s;
        QTest::newRow("other number") << u"2"_s << false << u"2"_s;
        QTest::newRow("empty") << QString() << true << u"0"_s;
        QTest::newRow("no number") << u"x"_s << true << u"0"_s;
        QTest::newRow("fraction near 0") << u"0.4"_s << false << u"0.4"_s;
        QTest::newRow("negative fraction near 0") << u"-0.4"_s << false << u"-0.4"_s;
        QTest::newRow("0 written otherwise") << u" -0.0 "_s << true << u"0"_s;
        QTest::newRow("number then text") << u"5x"_s << true << u"0"_s;
    }
    void storedFlagAtStart() {
        QFETCH(QString, stored);
        QFETCH(bool, bold);
        QFETCH(QString, after);
        MainWindowFixture fx(Stored{{u"NO1"_s, stored}});
        Quran1& w = *fx.window;
        QVERIFY(styled(w));
        QCOMPARE(control<QPlainTextEdit>(w, u"TE3"_s)->font().bold(), bold);
        QCOMPARE(control<QCheckBox>(w, u"Check2"_s)->isChecked(), bold);
        // Text13 and the stored row must both hold the same text after start-up, whether the value
        // was rewritten or kept.
        QCOMPARE(w.Text13(), after);
        QCOMPARE(fx.storedValue(u"NO1"_s), after);
    }

    void typedFontWaitsForAStyleApplication() {
        MainWindowFixture fx;
        Quran1& w = *fx.window;
        QVERIFY(styled(w));
        // selectAll makes the typed name replace the current text rather than being added to it.
        control<QComboBox>(w, u"Combo5"_s)->lineEdit()->selectAll();
        QTest::keyClicks(control<QComboBox>(w, u"Combo5"_s)->lineEdit(), u"Arial"_s);
        QCOMPARE(control<QComboBox>(w, u"Combo5"_s)->currentText(), u"Arial"_s);
        // The typed name is stored at once, but Timer2 does not start, so the panes keep their old
        // font.
        QCOMPARE(fx.storedValue(u"Eng"_s), u"Arial"_s);
        QVERIFY(!control<QTimer>(w, u"Timer2"_s)->isActive());
        // Return, or leaving the box, does not pick the entry of that name either.
        QTest::keyClick(control<QComboBox>(w, u"Combo5"_s)->lineEdit(), Qt::Key_Return);
        control<QComboBox>(w, u"Combo4"_s)->setFocus();
        QVERIFY(!control<QTimer>(w, u"Timer2"_s)->isActive());
        // Even though the list has an "Arial" entry, the box stays at index -1, meaning no entry
        // was picked.
        QCOMPARE(control<QComboBox>(w, u"Combo5"_s)->currentIndex(), -1);
        QCOMPARE(control<QPlainTextEdit>(w, u"TE3"_s)->font().family(), u"Tahoma"_s);

        // A tick on a different pane's bold box runs a style application. That application reads
        // every name, so TE3 finally takes the typed "Arial".
        control<QCheckBox>(w, u"Check0"_s)->click();
        QVERIFY(styled(w));
        QCOMPARE(control<QPlainTextEdit>(w, u"TE3"_s)->font().family(), u"Arial"_s);
    }

    void resetRestoresFactoryStylesAndEnglish() {
        MainWindowFixture fx(Stored{{u"Aia"_s, u"Arial"_s},
                                    {u"Ara"_s, u"Tahoma"_s},
                                    {u"Kurd"_s, u"Courier"_s},
                                    {u"Eng"_s, u"Arial"_s},
                                    {u"AiaNo"_s, u"30"_s},
                                    {u"AraNo"_s, u"8"_s},
                                    {u"KurdNo"_s, u"24"_s},
                                    {u"EngNo"_s, u"16"_s},
                                    {u"NO4"_s, u"1"_s},
                                    {u"NO3"_s, u"1"_s},
                                    {u"NO2"_s, u"0"_s},
                                    {u"NO1"_s, u"0"_s},
                                    {u"Lang"_s, u"كوردى"_s}});
        Quran1& w = *fx.window;
        QVERIFY(styled(w));
        // NO2 and NO1 are stored as "0", so the Kurdish and English panes start bold, following
        // the inverted flag.
        QCOMPARE(styles(w), (QStringList{u"Arial 30"_s, u"Tahoma 8"_s, u"Courier 24 bold"_s,
                                         u"Arial 16 bold"_s}));

        control<QAction>(w, u"Reset1"_s)->trigger();
        // The reset styles the panes immediately, because the comparison runs without waiting for
        // the timers.
        QCOMPARE(styles(w),
                 (QStringList{u"Traditional Arabic-Q 20 bold"_s, u"Traditional Arabic 14 bold"_s,
                              u"Tahoma-Quvel 11"_s, u"Tahoma 10"_s}));
        QCOMPARE(ticks(w), u"XX--"_s);
        for (const auto& [field, value] : kFactory)
            QCOMPARE(fx.storedValue(field), value);
        QCOMPARE(control<QGroupBox>(w, u"Frame3"_s)->title(),
                 u"English        The Noble Qur'an Explanation"_s);
        QVERIFY(control<QAction>(w, u"En"_s)->isChecked() &&
                !control<QAction>(w, u"Ar"_s)->isChecked() &&
                !control<QAction>(w, u"Ku"_s)->isChecked());
        // Timer11 must stop before the label shows its English text ending in " Number".
        QVERIFY(QTest::qWaitFor([&] { return !control<QTimer>(w, u"Timer11"_s)->isActive(); },
                                MainWindowFixture::kPatience));
        QVERIFY(control<QLabel>(w, u"Text3"_s)->text().endsWith(u" Number"_s));
    }

    // The panes take the factory fonts at once, though setting a list's name is no pick.
    void resetOfFontNamesAloneStylesThePanes() {
        MainWindowFixture fx(Stored{{u"Aia"_s, u"Arial"_s}, {u"Eng"_s, u"Courier New"_s}});
        Quran1& w = *fx.window;
        QVERIFY(styled(w));
        QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->font().family(), u"Arial"_s);

        control<QAction>(w, u"Reset1"_s)->trigger();
        // No style application is pending after the reset. Even so, the checks below find the
        // factory families already on the panes and the lists.
        QVERIFY(!control<QTimer>(w, u"Timer2"_s)->isActive());
        QCOMPARE(control<QComboBox>(w, u"Combo2"_s)->currentText(), u"Traditional Arabic-Q"_s);
        QCOMPARE(control<QComboBox>(w, u"Combo5"_s)->currentText(), u"Tahoma"_s);
        QCOMPARE(fx.storedValue(u"Aia"_s), u"Traditional Arabic-Q"_s);
        QCOMPARE(control<QPlainTextEdit>(w, u"Text4"_s)->font().family(),
                 u"Traditional Arabic-Q"_s);
        QCOMPARE(control<QPlainTextEdit>(w, u"TE3"_s)->font().family(), u"Tahoma"_s);
    }

    void everyStoredChoiceSurvivesARestart() {
        MainWindowFixture fx;
        {
            Quran1& w = *fx.window;
            QVERIFY(styled(w));
            // The switch loads the surah copy window, whose set-up takes the surah choice.
            control<QAction>(w, u"Ku"_s)->trigger();
            QVERIFY(QTest::qWaitFor([&] { return !w.surat1()->Timer1.isActive(); },
                                    MainWindowFixture::kPatience));
            control<QLineEdit>(w, u"Text"_s)->setText(u"الرحمن"_s);
            pick(control<QComboBox>(w, u"Combo2"_s), u"Andalus"_s);
            // An edited name that was never picked is still stored. After the restart it appears
            // as the Arabic pane's family, "Typed Name".
            control<QComboBox>(w, u"Combo3"_s)->setEditText(u"Typed Name"_s);
            pick(control<QComboBox>(w, u"Combo4"_s), u"Tahoma-K"_s);
            pick(control<QComboBox>(w, u"Combo5"_s), u"Arial"_s);
            pick(control<QComboBox>(w, u"Combo6"_s), u"44"_s);
            pick(control<QComboBox>(w, u"Combo7"_s), u"8"_s);
            pick(control<QComboBox>(w, u"Combo8"_s), u"30"_s);
            pick(control<QComboBox>(w, u"Combo9"_s), u"12"_s);
            // Unticking Check0 and ticking Check3, starting from the factory "XX--", gives the
            // "-XX-" expected after the restart.
            control<QCheckBox>(w, u"Check0"_s)->click();
            control<QCheckBox>(w, u"Check3"_s)->click();
            control<SurahBox>(w, u"Combo1"_s)->setCurrentIndex(5);
            QVERIFY(styled(w));
        }

        // The program ends without saving; a new start reads the same row.
        fx.window.reset();
        qDeleteAll(fx.owner.children());
        QObject owner;
        Quran1Sources sources;
        // A false result from openQuran1Sources means the sources opened.
        QVERIFY(!openQuran1Sources(fx.dir.path(), MainWindowFixture::lists(), &owner, sources));
        Quran1 w(sources);
        w.show();
        QVERIFY(styled(w));
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(), u"الرحمن"_s);
        QCOMPARE(styles(w), (QStringList{u"Andalus 44"_s, u"Typed Name 8 bold"_s,
                                         u"Tahoma-K 30 bold"_s, u"Arial 12"_s}));
        QCOMPARE(ticks(w), u"-XX-"_s);
        QCOMPARE(w.Text2(), u"كوردى"_s);
        QVERIFY(control<QAction>(w, u"Ku"_s)->isChecked());
        // The surah chosen at index 5 comes back, and Label3 shows "5".
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"5"_s);
    }
};

// TestPaneStyles is a Q_OBJECT declared in this .cpp, so the moc output included on the next line
// has to be compiled here.
QTEST_MAIN(TestPaneStyles)
#include "test_pane_styles.moc"
