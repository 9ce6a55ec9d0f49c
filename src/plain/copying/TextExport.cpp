/*
 * TextExport splits the text into paragraphs once, in the constructor, and counts each as its
 * length plus one for its break; that sum is the total for progress. Each export walks the
 * paragraphs in order, reports progress after each, and ends with the source line. report() keeps
 * a cancel once seen, so outcome() can tell a cancel from a failure. The PDF is painted into
 * memory through paint() with a DrawnGlyphs recorder, and its text layer is appended after it.
 * HTML streams straight to the file; ODT builds its whole package before saving.
 */
#include "copying/TextExport.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextStream>
#include <vector>

#include "copying/DrawnGlyphs.h"
#include "copying/OdtText.h"
#include "copying/OppositeRuns.h"
#include "copying/PdfTextLayer.h"
#include "copying/TextParagraphs.h"
#include "data/FileSave.h"
#include "presentation/WebSites.h"

using namespace Qt::StringLiterals;

namespace {

// The paragraphs of a text whose every paragraph ends in a line break: the last one holds
// nothing and is left out.
QStringList paragraphsOf(const QString& text) {
    QStringList paragraphs;
    for (const TextParagraph& paragraph : paragraphsIn(text)) {
        // Only the empty last paragraph after a final break is dropped; an empty one between two
        // breaks keeps its break and stays. Example: "a\r\n\r\n" gives "a" and "".
        if (paragraph.breakLength > 0 || paragraph.length > 0)
            paragraphs.append(text.mid(paragraph.start, paragraph.length));
    }
    return paragraphs;
}

// `paragraph` as HTML, each run of the other direction set apart so that it keeps its own.
QString htmlOf(const QString& paragraph) {
    // The isolating marks go in before escaping; they are not HTML specials, so they survive it
    // and only they become bdi tags.
    return withIsolatedRuns(paragraph)
        .toHtmlEscaped()
        .replace(kLeftToRightIsolate, u"<bdi dir=\"ltr\">"_s)
        .replace(kRightToLeftIsolate, u"<bdi dir=\"rtl\">"_s)
        .replace(kPopIsolate, u"</bdi>"_s);
}

Qt::LayoutDirection directionOf(const QString& paragraph) {
    return paragraph.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// The installed family that shows `font`: other programs know the program's font names
// only through it.
QString shownFamily(const QFont& font) {
    return QFontInfo(font).family();
}

QFont sourceLineFont(const QFont& textFont) {
    return QFont(textFont.family(), 10);
}

}  // namespace

TextExport::TextExport(const QString& text, ExportStyle style, ExportProgress progress)
    : paragraphs_(paragraphsOf(text)), style_(std::move(style)), progress_(std::move(progress)) {
    // These are the amounts each export passes to report(), so done reaches total_ at the last
    // paragraph.
    for (const QString& paragraph : std::as_const(paragraphs_))
        total_ += paragraph.size() + 1;
}

bool TextExport::report(qint64 done) {
    // Once progress_ returns false, cancelled_ stays true and progress_ is not called again.
    // Without a callback, nothing cancels.
    cancelled_ = cancelled_ || (progress_ && !progress_(done, total_));
    return !cancelled_;
}

ExportOutcome TextExport::save(const QString& path, const FileSave::Writer& write) {
    failure_.clear();
    return outcome(FileSave::save(path, write, &failure_));
}

ExportOutcome TextExport::outcome(bool saved) const {
    // A failure that follows a cancel is reported as Cancelled.
    return saved        ? ExportOutcome::Saved
           : cancelled_ ? ExportOutcome::Cancelled
                        : ExportOutcome::Failed;
}

bool TextExport::paint(QPagedPaintDevice& device) {
    return paint(device, nullptr);
}

bool TextExport::paint(QPagedPaintDevice& device, DrawnGlyphs* drawn) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal width = device.width();
    const qreal height = device.height();
    qreal y = 0;
    qint64 done = 0;

    // Lays a paragraph out into lines a page wide, breaking the page where a line would not
    // fit, then draws it. One paragraph's lines are held at a time.
    const auto layOut = [&](const QString& text, const QFont& font, Qt::Alignment alignment) {
        QTextLayout layout(withIsolatedRuns(text), font, &device);
        // AlignAbsolute makes left and right mean the page's sides, even in a right-to-left
        // paragraph.
        QTextOption option(alignment | Qt::AlignAbsolute);
        option.setTextDirection(directionOf(text));
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.setCacheEnabled(false);
        std::vector<bool> startsPage;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Only a line below the page's top moves to a new page, so a line taller than a page
            // does not leave an empty page before it. y carries over from one paragraph to the
            // next.
            const bool breaks = y > 0 && y + line.height() > height;
            if (breaks)
                y = 0;
            line.setPosition(QPointF(0, y));
            y += line.height();
            // newPage() has to come between drawn lines, so the layout only notes where each page
            // begins, and the drawing loop below breaks the pages.
            startsPage.push_back(breaks);
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            if (startsPage[size_t(i)]) {
                if (!device.newPage())
                    return false;
                // The recorder hears of each new page, so its notes follow the device's pages.
                if (drawn)
                    drawn->startPage();
            }
            if (drawn)
                drawn->draw(painter, layout, layout.lineAt(i));
            else
                layout.lineAt(i).draw(&painter, QPointF());
            // Every 256 lines, progress adds the line's offset to the paragraph's start, so a very
            // long paragraph can still be cancelled partway through.
            if (i % 256 == 255 && !report(done + layout.lineAt(i).textStart()))
                return false;
        }
        return true;
    };

    for (const QString& paragraph : std::as_const(paragraphs_)) {
        if (!layOut(paragraph, style_.font, style_.alignment) ||
            !report(done += paragraph.size() + 1)) {
            // Every failure ends the painter before returning.
            painter.end();
            return false;
        }
    }
    // One line of the text's font is left blank before the source line; this can push the source
    // line onto a new page.
    y += QFontMetricsF(style_.font, &device).height();
    const bool painted =
        layOut(WebSites::kTextSourceLine, sourceLineFont(style_.font), Qt::AlignHCenter);
    // painter.end() runs even when the source line failed.
    return painter.end() && painted;
}

ExportOutcome TextExport::savePdf(const QString& path) {
    return save(path, [&](QIODevice& file) {
        // Written whole first: its text layer is amended once Qt has written every font.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        DrawnGlyphs drawn;
        {
            QPdfWriter writer(&pdf);
            // At 300 dpi the device's width and height, and so every line position, are in
            // three-hundredths of an inch.
            writer.setResolution(300);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            writer.setCreator(u"Zephyrane"_s);
            if (!paint(writer, &drawn))
                return false;
        }
        // An empty layer writes zero bytes and still counts as written, so a file whose pages do
        // not match gets no amended text layer.
        const QByteArray textLayer = pdfTextLayer(pdf.data(), drawn);
        return file.write(pdf.data()) == pdf.data().size() &&
               file.write(textLayer) == textLayer.size();
    });
}

ExportOutcome TextExport::saveHtml(const QString& path) {
    return save(path, [&](QIODevice& file) {
        static constexpr const char* kAlignments[] = {"left", "center", "right"};
        // Left maps to "left", centre to "center", and any other alignment to "right".
        const int alignment = style_.alignment & Qt::AlignLeft      ? 0
                              : style_.alignment & Qt::AlignHCenter ? 1
                                                                    : 2;
        const QFont& font = style_.font;
        QTextStream out(&file);
        out << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<style>\n"
            << "body { font-family: '" << shownFamily(font) << "', '" << font.family()
            << "', serif; font-size: " << font.pointSizeF()
            << "pt; font-weight: " << (font.bold() ? "bold" : "normal") << "; }\n"
            << "p { margin: 0; min-height: 1.2em; text-align: " << kAlignments[alignment]
            << "; white-space: pre-wrap; }\n"
            << "p.source { margin-top: 1.2em; font-size: 10pt; font-weight: normal; "
               "text-align: center; }\n</style>\n</head>\n<body>\n";
        qint64 done = 0;
        for (const QString& paragraph : std::as_const(paragraphs_)) {
            out << "<p dir=\"" << (paragraph.isRightToLeft() ? "rtl" : "ltr") << "\">"
                << htmlOf(paragraph) << "</p>\n";
            // A false return from the writer leaves the chosen path unchanged.
            if (!report(done += paragraph.size() + 1))
                return false;
        }
        out << "<p class=\"source\" dir=\"ltr\">" << WebSites::kTextSourceLine.toHtmlEscaped()
            << "</p>\n</body>\n</html>\n";
        out.flush();
        return out.status() == QTextStream::Ok;
    });
}

ExportOutcome TextExport::saveOdt(const QString& path) {
    OdtText document;
    QFont font = style_.font;
    // Both the paragraphs and the source line use the installed family.
    font.setFamily(shownFamily(font));
    qint64 done = 0;
    for (const QString& paragraph : std::as_const(paragraphs_)) {
        // Each run of the other direction set apart, as in the other exports.
        document.addParagraph(withIsolatedRuns(paragraph), directionOf(paragraph), font,
                              style_.alignment);
        if (!report(done += paragraph.size() + 1))
            return outcome(false);
    }
    const QFont sourceFont = sourceLineFont(font);
    // The empty paragraph is the gap before the source line, like the blank line in the PDF and
    // the top margin in the HTML.
    document.addParagraph(QString(), Qt::LeftToRight, sourceFont, Qt::AlignHCenter);
    document.addParagraph(WebSites::kTextSourceLine, Qt::LeftToRight, sourceFont, Qt::AlignHCenter);
    const QByteArray package = document.package();
    return save(path, [&](QIODevice& file) {
        // An empty package counts as a failed save.
        return !package.isEmpty() && file.write(package) == package.size();
    });
}
