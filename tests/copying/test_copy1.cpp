// The copy window on its own: its state after the load, the size list, the alignment bar,
// that neither size nor alignment touches the text or its copy, the text's scroll bar, and
// its exports, which carry the text and leave nothing behind when cancelled.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>

#include "copying/Copy1.h"
#include "copying/OppositeRuns.h"
#include "copying/TextExport.h"
#include "corpus/SurahCatalogue.h"
#include "fonts/FontSubstitutions.h"
#include "presentation/WebSites.h"

using namespace Qt::StringLiterals;

namespace {

Qt::Alignment horizontalAlignment(const Copy1& copy) {
    return copy.Text1->document()->defaultTextOption().alignment() &
           (Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignRight);
}

// Arabic, Kurdish, English and the marks the verse lists carry, over several paragraphs.
const QString kText =
    u" ( سورة الفاتحة )\r\nبِسْمِ اللَّهِ [1] (ئه‌م ڕۆژه‌) "_s +
    u"(The Most Gracious\u00A0)\r\n\r\nالْحَمْدُ \u200f[2]\r\n"_s;

// The shape of a copy of the whole Quran without the line option: a header line and one long
// paragraph of numbered verses for each surah.
QString wholeQuranShape() {
    QString text;
    for (const Surah& surah : SurahCatalogue::instance().rows()) {
        text += u" ( سورة "_s + surah.arabicName + u" )\r\n"_s;
        for (int verse = 1; verse <= surah.verseCount; ++verse)
            text += u"الْحَمْدُ لِلَّهِ رَبِّ الْعَالَمِينَ ["_s + QString::number(verse) + u"] "_s;
        text += u"\r\n"_s;
    }
    return text;
}

// Runs `action`, then the event loop until the text's view is painted anew: laying out the
// paragraphs that came into view is what could move the bar.
bool paintedAfter(const Copy1& copy, const std::function<void()>& action) {
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    copy.Text1->viewport()->installEventFilter(&watch);
    action();
    const bool painted = QTest::qWaitFor([&] { return watch.painted; }, 20000);
    copy.Text1->viewport()->removeEventFilter(&watch);
    return painted;
}

double shownPlace(const Copy1& copy) {
    return copy.Text1->cursorForPosition(QPoint(0, 0)).position() /
           double(copy.Text1->document()->characterCount());
}

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        qWarning() << program << process.readAllStandardError();
    return process.readAllStandardOutput();
}

// The paragraphs of an HTML page or an ODT's content.xml, their tags dropped; ODF writes an
// empty paragraph as one tag and runs of blanks as counts.
QString markupText(const QString& markup) {
    static const QRegularExpression paragraph(u"<(p|text:p)\\b[^>]*?(?:/>|>(.*?)</\\1>)"_s,
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression blanks(u"<text:s(?: text:c=\"(\\d+)\")?/>"_s);
    static const QRegularExpression tag(u"<[^>]*>"_s);
    QString text;
    for (const QRegularExpressionMatch& match : paragraph.globalMatch(markup)) {
        QString content = match.captured(2);
        for (QRegularExpressionMatch run = blanks.match(content); run.hasMatch();
             run = blanks.match(content)) {
            const int count = run.captured(1).isEmpty() ? 1 : run.captured(1).toInt();
            content.replace(run.capturedStart(), run.capturedLength(), QString(count, u' '));
        }
        text += content.remove(tag)
                    .replace(u"&lt;"_s, u"<"_s)
                    .replace(u"&gt;"_s, u">"_s)
                    .replace(u"&amp;"_s, u"&"_s) +
                u"\r\n"_s;
    }
    return text;
}

// The paragraphs of an ODT's content.xml, each its text as markupText gives it and the
// properties of its style.
QList<std::pair<QString, QString>> odtParagraphs(const QString& content) {
    static const QRegularExpression paragraph(
        u"<text:p text:style-name=\"([^\"]+)\"(?:/>|>.*?</text:p>)"_s,
        QRegularExpression::DotMatchesEverythingOption);
    QList<std::pair<QString, QString>> paragraphs;
    for (const QRegularExpressionMatch& match : paragraph.globalMatch(content)) {
        const QRegularExpression style(
            u"<style:style style:name=\"%1\"[^>]*>(.*?)</style:style>"_s.arg(match.captured(1)));
        paragraphs.append(
            {markupText(match.captured(0)).chopped(2), style.match(content).captured(1)});
    }
    return paragraphs;
}

// The letters and digits of a text, sorted: a PDF reader gives shaped Arabic in the order
// of the page, its marks not always beside their letters.
QString lettersOf(const QString& text) {
    QString letters;
    for (const QChar c : text.normalized(QString::NormalizationForm_KC)) {
        if (c.isLetterOrNumber())
            letters += c;
    }
    std::sort(letters.begin(), letters.end());
    return letters;
}

// The words of a text as runs of letters, its marks and invisible format characters left out.
QStringList wordsOf(const QString& text) {
    QStringList words{QString()};
    for (const QChar c : text.normalized(QString::NormalizationForm_KC)) {
        if (c.isLetter())
            words.back() += c;
        else if (!c.isMark() && c.category() != QChar::Other_Format && !words.back().isEmpty())
            words.append(QString());
    }
    return words;
}

}  // namespace

class TestCopy1 : public QObject {
    Q_OBJECT

  private slots:
    void loadState() {
        Copy1 copy(u"Arial"_s);
        QCOMPARE(copy.windowTitle(), u"Copy"_s);
        QCOMPARE(copy.Text1->toPlainText(), u"Text1"_s);
        QStringList sizes;
        for (int i = 0; i < copy.Combo1->count(); ++i)
            sizes.append(copy.Combo1->itemText(i));
        QCOMPARE(sizes, (QStringList{u"10"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"22"_s,
                                     u"24"_s, u"26"_s, u"28"_s, u"30"_s}));
        QCOMPARE(copy.Combo1->currentText(), u"20"_s);
        const QFont font = copy.Text1->font();
        QCOMPARE(font.family(), u"Traditional Arabic-Q"_s);
        QVERIFY(font.bold());
        QCOMPARE(font.pointSizeF(), 20.0);
        QCOMPARE(copy.HScroll1->minimum(), 0);
        QCOMPARE(copy.HScroll1->maximum(), 2);
        QCOMPARE(copy.HScroll1->value(), 1);
        QCOMPARE(horizontalAlignment(copy), Qt::AlignHCenter);
    }

    void alignmentFollowsTheBar_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::newRow("right") << 2 << Qt::Alignment(Qt::AlignRight);
        QTest::newRow("left") << 0 << Qt::Alignment(Qt::AlignLeft);
        QTest::newRow("centred") << 1 << Qt::Alignment(Qt::AlignHCenter);
    }
    void alignmentFollowsTheBar() {
        QFETCH(int, position);
        QFETCH(Qt::Alignment, alignment);
        Copy1 copy{QString()};
        copy.Text1->setExactText(kText);
        const QString shown = copy.Text1->document()->toRawText();
        copy.HScroll1->setValue(position == 1 ? 0 : 1);
        copy.HScroll1->setValue(position);
        QCOMPARE(horizontalAlignment(copy), alignment);
        // Left and right mean the sides of the field, whatever the text's direction.
        QVERIFY(copy.Text1->document()->defaultTextOption().alignment() & Qt::AlignAbsolute);
        QCOMPARE(copy.Text1->document()->toRawText(), shown);
    }

    void sizeFollowsTheList() {
        Copy1 copy{QString()};
        copy.Text1->setExactText(kText);
        const QString shown = copy.Text1->document()->toRawText();
        copy.show();
        for (int i = 0; i < copy.Combo1->count(); ++i) {
            copy.Combo1->setCurrentIndex(i);
            QCOMPARE(copy.Text1->font().pointSizeF(), 10.0 + 2 * i);
            QCOMPARE(copy.Text1->font().family(), u"Traditional Arabic-Q"_s);
            QVERIFY(copy.Text1->font().bold());
        }
        QCOMPARE(copy.Text1->document()->toRawText(), shown);
        // The field's own copy carries every character as written, the no-break space too.
        copy.Text1->selectAll();
        copy.Text1->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), kText);
    }

    // Over a whole Quran the thumb dragged to the middle shows the middle of the text and stays
    // there; the keys move it on.
    void textBarFollowsThePlaceInTheWholeText() {
        Copy1 copy{QString()};
        copy.Text1->setExactText(wholeQuranShape());
        copy.show();
        QVERIFY(QTest::qWaitForWindowExposed(&copy));
        auto* bar = copy.findChild<QScrollBar*>(u"Text1Bar"_s);
        QVERIFY(bar && bar->isVisible());
        QVERIFY(!copy.Text1->verticalScrollBar()->isVisible());

        QVERIFY(paintedAfter(copy, [&] {
            bar->setSliderDown(true);
            bar->setSliderPosition(bar->maximum() / 2);
            bar->setSliderDown(false);
        }));
        QVERIFY2(std::abs(shownPlace(copy) - 0.5) < 0.02,
                 qPrintable(QString::number(shownPlace(copy))));
        QVERIFY2(std::abs(bar->value() / double(bar->maximum()) - 0.5) < 0.02,
                 qPrintable(QString::number(bar->value())));

        QVERIFY(paintedAfter(
            copy, [&] { QTest::keyClick(copy.Text1, Qt::Key_End, Qt::ControlModifier); }));
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(paintedAfter(
            copy, [&] { QTest::keyClick(copy.Text1, Qt::Key_Home, Qt::ControlModifier); }));
        QCOMPARE(bar->value(), 0);
    }

    // The field shows each run in its own direction and a surah-long paragraph in pieces, yet
    // every copy, across pieces and marks and after edits, is the text as written.
    void shownForReadingCopiedAsWritten() {
        Copy1 copy{QString()};
        const QString mixed =
            u"الْحَمْدُ لِلَّهِ [2] (All the praises and thanks be to Allah.) رَبِّ [3]\r\n"_s;
        copy.Text1->setExactText(mixed);
        copy.show();
        QVERIFY(QTest::qWaitForWindowExposed(&copy));
        const QTextBlock block = copy.Text1->document()->firstBlock();
        copy.Text1->document()->documentLayout()->blockBoundingRect(block);
        const QTextLine line = block.layout()->lineAt(0);
        const auto x = [&](const QString& part, int offset) {
            const int at = int(block.text().indexOf(part)) + offset;
            return line.glyphRuns(at, 1).value(0).positions().value(0).x();
        };
        // "(All" reads from the left, its full stop before its closing bracket.
        QVERIFY(x(u"(All"_s, 0) < x(u"(All"_s, 1));
        QVERIFY(x(u"Allah.)"_s, 5) < x(u"Allah.)"_s, 6));
        // A cut across an isolating mark, undone, brings the mark back as a mark.
        QTextCursor cut(copy.Text1->document());
        cut.setPosition(int(block.text().indexOf(u"] "_s)));
        cut.setPosition(int(block.text().indexOf(u"All"_s)), QTextCursor::KeepAnchor);
        copy.Text1->setTextCursor(cut);
        copy.Text1->cut();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"] ("_s);
        copy.Text1->undo();
        QCOMPARE(copy.Text1->exactText(), mixed);

        const QString whole = wholeQuranShape();
        copy.Text1->setExactText(whole);
        QCOMPARE(copy.Text1->exactText(), whole);
        const auto written = [&](int shown) { return copy.Text1->writtenPosition(shown); };
        // The first paragraph shown in pieces: nothing written lies between its first two.
        QTextBlock piece;
        for (QTextBlock b = copy.Text1->document()->firstBlock(); b.isValid(); b = b.next()) {
            QVERIFY2(b.length() < 10000, qPrintable(QString::number(b.length())));
            const int end = b.position() + b.length() - 1;
            if (!piece.isValid() && b.next().isValid() && written(end) == written(end + 1))
                piece = b;
        }
        QVERIFY(piece.isValid());
        const QTextBlock nextPiece = piece.next();
        // From the middle of one piece into the middle of the next.
        const int from = piece.position() + piece.length() / 2;
        const int to = nextPiece.position() + nextPiece.length() / 2;
        QTextCursor selection(copy.Text1->document());
        selection.setPosition(from);
        selection.setPosition(to, QTextCursor::KeepAnchor);
        copy.Text1->setTextCursor(selection);
        copy.Text1->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 whole.mid(written(from), written(to) - written(from)));

        // Typing, a new line and joining two pieces reach the written text.
        const qsizetype pieceBreak = written(nextPiece.position());
        QTextCursor at(copy.Text1->document());
        at.setPosition(nextPiece.position());
        copy.Text1->setTextCursor(at);
        QTest::keyClicks(copy.Text1, u"x"_s);
        QTest::keyClick(copy.Text1, Qt::Key_Return);
        QCOMPARE(copy.Text1->exactText(), QString(whole).insert(pieceBreak, u"x\r\n"_s));
        QTest::keyClick(copy.Text1, Qt::Key_Backspace);
        QTest::keyClick(copy.Text1, Qt::Key_Backspace);
        QTest::keyClick(copy.Text1, Qt::Key_Backspace);
        QCOMPARE(copy.Text1->exactText(), whole);
        QTest::keyClicks(copy.Text1, u"y"_s);
        QCOMPARE(copy.Text1->exactText(), QString(whole).insert(pieceBreak, u'y'));
        copy.Text1->selectAll();
        copy.Text1->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), copy.Text1->exactText());
    }

    // Each export carries the window's text, the source line after it; Arabic and Latin
    // paragraphs, marks and no-break spaces come through.
    void exportsCarryTheText_data() {
        QTest::addColumn<ExportButton::Format>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("PDF") << ExportButton::Format::Pdf << u"text.pdf"_s;
        QTest::newRow("HTML") << ExportButton::Format::Html << u"text.html"_s;
        QTest::newRow("ODT") << ExportButton::Format::Odt << u"text.odt"_s;
    }
    void exportsCarryTheText() {
        QFETCH(ExportButton::Format, format);
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        Copy1 copy{QString()};
        // Ligatures and forms the fonts reach only by shaping, in a verse, an Arabic
        // explanation and Kurdish.
        const QString text = kText + u"قُلْ هُوَ اللَّهُ أَحَدٌ لَا رَيْبَ فِيهِ\r\n"_s +
                             u"لأنه لا يعلم الغيب إلا الله\r\nڕۆژە لا دەڕوا\r\n"_s +
                             u"<b>&amp;</b> 1 < 2\r\n"_s;
        copy.Text1->setExactText(text);
        QCOMPARE(copy.Export1->save(format, path), ExportOutcome::Saved);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
        const QString expected = text + WebSites::kTextSourceLine;
        switch (format) {
            case ExportButton::Format::Pdf: {
                const QString extracted = QString::fromUtf8(run(u"pdftotext"_s, {path, u"-"_s}));
                QCOMPARE(lettersOf(extracted), lettersOf(expected));
                // In the order the page draws, which the reader's layout breaks up where marks
                // or joined letters sit off the line, each word's letters stand in their order.
                const QString drawn =
                    QString::fromUtf8(run(u"pdftotext"_s, {u"-raw"_s, path, u"-"_s}));
                const QString drawnLetters = wordsOf(drawn).join(QString());
                for (const QString& word : wordsOf(expected))
                    QVERIFY2(drawnLetters.contains(word), qPrintable(word));
                break;
            }
            case ExportButton::Format::Html: {
                QFile page(path);
                QVERIFY(page.open(QIODevice::ReadOnly));
                QCOMPARE(markupText(QString::fromUtf8(page.readAll())), expected + u"\r\n"_s);
                break;
            }
            case ExportButton::Format::Odt: {
                const QString content =
                    QString::fromUtf8(run(u"unzip"_s, {u"-p"_s, path, u"content.xml"_s}));
                // Each run of the other direction set apart, as the window shows it.
                const QStringList lines = text.split(u"\r\n"_s).mid(0, text.count(u"\r\n"_s));
                QString isolated;
                for (const QString& line : lines)
                    isolated += withIsolatedRuns(line) + u"\r\n"_s;
                QCOMPARE(markupText(content),
                         isolated + u"\r\n"_s + WebSites::kTextSourceLine + u"\r\n"_s);
                // Each paragraph in its own direction; Arabic and Kurdish, being complex
                // script, in the window's font, size and weight as much as English.
                const QString family = QFontInfo(copy.Text1->font()).family();
                QVERIFY(content.contains(u"<style:font-face style:name=\"%1\""_s.arg(family)));
                const auto paragraphs = odtParagraphs(content);
                QCOMPARE(paragraphs.size(), lines.size() + 2);
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    const QString& style = paragraphs[i].second;
                    QVERIFY2(style.contains(u"style:writing-mode=\"%1\""_s.arg(
                                 lines[i].isRightToLeft() ? u"rl-tb"_s : u"lr-tb"_s)),
                             qPrintable(lines[i] + u": "_s + style));
                    for (const QString& script : {QString(), u"-asian"_s, u"-complex"_s}) {
                        for (const QString& property :
                             {u"style:font-name%1=\"%2\""_s.arg(script, family),
                              u"font-size%1=\"20pt\""_s.arg(script),
                              u"font-weight%1=\"bold\""_s.arg(script)})
                            QVERIFY2(style.contains(property),
                                     qPrintable(property + u" in "_s + style));
                    }
                }
                break;
            }
        }
    }

    // A cancelled export, at its start or in its middle, leaves the chosen path as it was:
    // an earlier file stays whole, and no other file appears beside it.
    void cancelledExportLeavesThePathAlone() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"text"_s);
        for (const qint64 cancelAt : {qint64(0), qint64(2000)}) {
            TextExport exporter(wholeQuranShape(), ExportStyle{QFont(), Qt::AlignRight},
                                [&](qint64 done, qint64) { return done < cancelAt; });
            QCOMPARE(exporter.savePdf(path), ExportOutcome::Cancelled);
            QCOMPARE(exporter.saveHtml(path), ExportOutcome::Cancelled);
            QCOMPARE(exporter.saveOdt(path), ExportOutcome::Cancelled);
            QVERIFY(QDir(folder.path()).isEmpty());
        }
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();
        TextExport exporter(kText, ExportStyle{}, [](qint64, qint64) { return false; });
        QCOMPARE(exporter.savePdf(path), ExportOutcome::Cancelled);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), "earlier");
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"text"_s});
        // A folder that cannot be written to is a failure, not a crash.
        QCOMPARE(TextExport(kText, ExportStyle{}).saveHtml(folder.filePath(u"none/text"_s)),
                 ExportOutcome::Failed);
    }

    // Escape closes the window like its close button: it announces that and unloads.
    void closing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Escape") << true;
    }
    void closing() {
        QFETCH(bool, escape);
        QPointer<Copy1> copy = new Copy1(QString());
        copy->show();
        QSignalSpy unloaded(copy, &Copy1::unloaded);
        if (escape)
            QTest::keyClick(copy->Text1, Qt::Key_Escape);
        else
            copy->windowHandle()->close();
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(QTest::qWaitFor([&] { return copy.isNull(); }));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installFontSubstitutions();
    TestCopy1 test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_copy1.moc"
