/*
 * Reads a PDF through its cross-reference table and lists the glyph codes shown by each page's
 * content stream. These are paired one for one with the glyphs DrawnGlyphs noted for that page.
 * From the pairing it builds, for each font, a ToUnicode map from codes to texts. It returns an
 * incremental update that rewrites each font's existing ToUnicode object and chains to the old
 * table through /Prev. Offsets in the update count on from the end of `pdf`, so it holds only when
 * appended directly after those bytes. Any mismatch in pages, glyph counts or codes gives an empty
 * result.
 */
#include "copying/PdfTextLayer.h"

#include <QMap>
#include <QRegularExpression>
#include <vector>

#include "copying/DrawnGlyphs.h"

using namespace Qt::StringLiterals;

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c) {
    switch (c) {
        case '(':
        case ')':
        case '<':
        case '>':
        case '[':
        case ']':
        case '{':
        case '}':
        case '/':
        case '%':
            return true;
        default:
            return isBlank(c);
    }
}

// The objects of a PDF as its cross-reference table places them.
class PdfObjects {
  public:
    explicit PdfObjects(const QByteArray& pdf) : pdf_(pdf) {
        const qsizetype startxref = pdf.lastIndexOf("startxref");
        if (startxref < 0)
            return;
        // The number after startxref is the table's byte offset; 24 bytes leave room for it.
        xref_ = number(pdf.mid(startxref + 9, 24).simplified().split(' ').value(0));
        const QList<QByteArray> words = wordsUpTo(xref_, "trailer");
        if (words.value(0) != "xref")
            return;
        // Each subsection gives a first object number and a count, then three words for each
        // entry: offset, generation, and n or f. For "xref 0 3 0000000000 65535 f 0000000015 00000
        // n 0000000080 00000 n", objects 1 and 2 get offsets 15 and 80, and object 0 stays -1.
        for (qsizetype at = 1; at + 1 < words.size();) {
            const int first = number(words[at]);
            const int count = number(words[at + 1]);
            at += 2;
            // Returning here skips the trailer, so trailer_ stays empty and no root can be found.
            if (first < 0 || count < 0 || at + 3 * count > words.size())
                return;
            offsets_.resize(std::max(offsets_.size(), size_t(first + count)), -1);
            for (int i = 0; i < count; ++i, at += 3) {
                if (words[at + 2] == "n")
                    offsets_[size_t(first + i)] = number(words[at]);
            }
        }
        const qsizetype trailer = pdf.indexOf("trailer", xref_);
        // The trailer dictionary is the text from "trailer" to the startxref that follows it.
        trailer_ = pdf.mid(trailer, pdf.indexOf("startxref", trailer) - trailer);
    }

    const QByteArray& trailer() const { return trailer_; }
    qsizetype xref() const { return xref_; }

    // An object's value, up to its stream if it has one.
    QByteArray value(int object) const {
        const qsizetype start = valueStart(object);
        if (start < 0)
            return {};
        const qsizetype end = pdf_.indexOf("endobj", start);
        const qsizetype stream = pdf_.indexOf("stream", start);
        return pdf_.mid(start, (stream >= 0 && stream < end ? stream : end) - start);
    }

    // An object's stream, inflated when compressed.
    QByteArray stream(int object) const {
        const QByteArray dictionary = value(object);
        static const QRegularExpression lengthEntry(u"/Length\\s+(\\d+)(\\s+\\d+\\s+R)?"_s);
        const QRegularExpressionMatch length = lengthEntry.match(QString::fromLatin1(dictionary));
        if (!length.hasMatch())
            return {};
        // An indirect length such as /Length 12 0 R is read from the value of object 12.
        const int size = length.capturedLength(2) > 0
                             ? number(value(length.captured(1).toInt()).trimmed())
                             : length.captured(1).toInt();
        // The dictionary ends where the stream keyword begins, so 6 skips that keyword. The next
        // step skips its end of line, either CRLF or a single character.
        qsizetype start = valueStart(object) + dictionary.size() + 6;
        start += pdf_.mid(start, 2) == "\r\n" ? 2 : 1;
        if (size < 0 || start + size > pdf_.size())
            return {};
        const QByteArray data = pdf_.mid(start, size);
        if (!dictionary.contains("/FlateDecode"))
            return data;
        // qUncompress wants the inflated size first; a guess it outgrows is enough.
        QByteArray sized(4, '\0');
        // Bytes 0 to 3 hold the size big-endian. For example, 1000 compressed bytes give 16000,
        // written 00 00 3E 80; the guess is capped at 2^30.
        const quint32 guess = quint32(std::min<qsizetype>(data.size() * 16, 1 << 30));
        for (int i = 0; i < 4; ++i)
            sized[i] = char(guess >> (24 - 8 * i));
        return qUncompress(sized + data);
    }

    // Text that is not a whole integer gives -1, which valueStart rejects as no object.
    static int number(const QByteArray& text) {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok ? value : -1;
    }

  private:
    qsizetype valueStart(int object) const {
        const qsizetype offset =
            object >= 0 && size_t(object) < offsets_.size() ? offsets_[size_t(object)] : -1;
        const QByteArray head = QByteArray::number(object) + " 0 obj";
        // The table's offset counts only if the bytes there begin "N 0 obj" for this very object,
        // so any other generation is not found.
        if (offset < 0 || pdf_.mid(offset, head.size()) != head)
            return -1;
        return offset + head.size();
    }

    QList<QByteArray> wordsUpTo(qsizetype start, const char* end) const {
        const qsizetype stop = pdf_.indexOf(end, start);
        // Yields the whitespace-separated words from `start` up to `end`, or none when `end` does
        // not follow.
        return stop < 0 ? QList<QByteArray>()
                        : pdf_.mid(start, stop - start).simplified().split(' ');
    }

    const QByteArray& pdf_;
    std::vector<qsizetype> offsets_;
    QByteArray trailer_;
    qsizetype xref_ = -1;
};

// Reads "key N G R" and gives N: "/Root 1 0 R" gives 1. A missing key, or a value that is not a
// reference, gives -1.
int reference(const QByteArray& value, const QByteArray& key) {
    const qsizetype at = value.indexOf(key + ' ');
    const QList<QByteArray> words = value.mid(at + key.size(), 32).simplified().split(' ');
    return at >= 0 && words.value(2).startsWith('R') ? PdfObjects::number(words[0]) : -1;
}

QList<int> references(const QByteArray& text) {
    // Gives the object number of every "N G R" in `text`, in the order written.
    static const QRegularExpression entry(u"(\\d+)\\s+\\d+\\s+R"_s);
    QList<int> objects;
    for (const QRegularExpressionMatch& match : entry.globalMatch(QString::fromLatin1(text)))
        objects.append(match.captured(1).toInt());
    return objects;
}

// A glyph a page shows: the font object and the glyph's code in it.
struct ShownGlyph {
    int font;
    int code;
};

// The glyphs `content` shows, in order, leaving out those inside a span that brings its own
// text: Qt strokes a synthesized bold twice and gives the second stroke an empty text.
// `fonts` gives the font object of each font name of the page.
std::vector<ShownGlyph> shownGlyphs(const QByteArray& content,
                                    const QHash<QByteArray, int>& fonts) {
    std::vector<ShownGlyph> shown;
    QList<QByteArrayView> operands;
    std::vector<bool> spans;  // for each open marked content, whether it brings its own text
    int font = -1;
    const qsizetype size = content.size();
    // Each pass reads one word, skipping blanks and comments. Operands pile up until an operator
    // uses them and clears them.
    for (qsizetype at = 0; at < size;) {
        const char c = content[at];
        qsizetype end = at + 1;
        if (isBlank(c)) {
            at = end;
            continue;
        }
        if (c == '%') {
            while (end < size && content[end] != '\n' && content[end] != '\r')
                ++end;
            at = end;
            continue;
        }
        // "<<" and ">>" are dictionary brackets. A lone "<" opens a hex string that runs up to
        // ">". "(" opens a literal string, in which nested parentheses are counted and a backslash
        // escapes the next byte.
        if ((c == '<' || c == '>') && at + 1 < size && content[at + 1] == c) {
            end = at + 2;
        } else if (c == '<') {
            end = content.indexOf('>', at) + 1;
            if (end == 0)
                end = size;
        } else if (c == '(') {
            for (int depth = 1; end < size && depth > 0; ++end) {
                if (content[end] == '\\')
                    ++end;
                else
                    depth += content[end] == '(' ? 1 : content[end] == ')' ? -1 : 0;
            }
        } else if (c == '/' || !isDelimiter(c)) {
            while (end < size && !isDelimiter(content[end]))
                ++end;
        }
        const QByteArrayView word(content.constData() + at, end - at);
        at = end;
        // An operator starts with a byte from 'A' up that is no delimiter. Numbers begin below
        // 'A', names and strings begin with delimiters, and true, false and null stay operands.
        const bool isOperator = word.front() >= 'A' && word.front() != '/' && word != "true" &&
                                word != "false" && word != "null" && !isDelimiter(word.front());
        if (!isOperator) {
            operands.append(word);
            continue;
        }
        if (word == "Tf" && operands.size() >= 2) {
            // "/F1 12 Tf" makes F1's font object current; an unknown name gives -1.
            font = fonts.value(operands[operands.size() - 2].sliced(1).toByteArray(), -1);
        } else if (word == "Tj" && !operands.isEmpty() && operands.back().startsWith('<') &&
                   std::find(spans.begin(), spans.end(), true) == spans.end()) {
            // Only a hex string shown by Tj counts, read as two-byte codes: "<00250031> Tj" shows
            // codes 0x25 and 0x31.
            const QByteArrayView codes = operands.back().sliced(1, operands.back().size() - 2);
            for (qsizetype i = 0; i + 4 <= codes.size(); i += 4)
                shown.push_back({font, codes.sliced(i, 4).toInt(nullptr, 16)});
        } else if (word == "BDC" || word == "BMC") {
            // A span opened with /ActualText among its operands hides every glyph shown until it
            // closes, including glyphs in spans nested inside it.
            spans.push_back(operands.contains(QByteArrayView("/ActualText")));
        } else if (word == "EMC" && !spans.empty()) {
            spans.pop_back();
        }
        operands.clear();
    }
    return shown;
}

// `text` as a PDF reader wants it for one glyph: it spreads a glyph's letters over the glyph
// from left to right, then reads right-to-left text from right to left, so the letters of a
// right-to-left ligature go in the other order.
QString readerOrder(const QString& text) {
    // For example, two right-to-left letters x then y are written y then x. A single character, or
    // text that is not right-to-left, is kept as it is.
    if (text.size() < 2 || !text.isRightToLeft())
        return text;
    // Reversal goes by code point, so a character outside the BMP keeps its surrogate pair in
    // order.
    QList<uint> characters = text.toUcs4();
    std::reverse(characters.begin(), characters.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             characters.size());
}

// The map of a font's glyph codes to their texts, as a PDF reader reads it.
QByteArray toUnicodeMap(const QMap<int, QString>& texts) {
    QByteArray map =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    QByteArray block;
    int entries = 0;
    // A CMap block holds at most 100 entries, so every hundredth entry closes a block and the rest
    // go into one last, shorter block.
    const auto endBlock = [&] {
        if (entries > 0)
            map += QByteArray::number(entries) + " beginbfchar\n" + block + "endbfchar\n";
        block.clear();
        entries = 0;
    };
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        QByteArray utf16;
        // Code 37 with text "fi" gives "<0025> <00660069>": codes are written as four hex digits,
        // texts as UTF-16 units.
        for (const QChar unit : readerOrder(*text))
            utf16 += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
        block += '<' + QByteArray::number(text.key(), 16).rightJustified(4, '0').toUpper() + "> <" +
                 utf16 + ">\n";
        if (++entries == 100)
            endBlock();
    }
    endBlock();
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

}  // namespace

QByteArray pdfTextLayer(const QByteArray& pdf, const DrawnGlyphs& drawn) {
    const PdfObjects objects(pdf);
    const int root = reference(objects.trailer(), "/Root");
    const int info = reference(objects.trailer(), "/Info");
    static const QRegularExpression sizeEntry(u"/Size\\s+(\\d+)"_s);
    const QRegularExpressionMatch size = sizeEntry.match(QString::fromLatin1(objects.trailer()));
    const QByteArray kids = objects.value(reference(objects.value(root), "/Pages"));
    const QList<int> pages = references(kids.mid(kids.indexOf("/Kids")));
    // The document's page count must equal the number of drawn pages, because glyph lists are
    // paired page by page.
    if (!size.hasMatch() || pages.size() != qsizetype(drawn.pages().size()))
        return {};

    QHash<quint64, int> codeGlyphs;           // by font object and code: the glyph's number
    QMap<int, QMap<int, QString>> fontTexts;  // by font object, by glyph code
    // The page's /Resources must be an object of its own whose /Font dictionary lists "/Name N 0
    // R" entries.
    static const QRegularExpression fontsEntry(u"/Font\\s*<<([^>]*)>>"_s);
    static const QRegularExpression fontEntry(u"/(\\S+)\\s+(\\d+)\\s+\\d+\\s+R"_s);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QByteArray page = objects.value(pages[p]);
        QHash<QByteArray, int> fonts;
        const QRegularExpressionMatch fontList =
            fontsEntry.match(QString::fromLatin1(objects.value(reference(page, "/Resources"))));
        for (const QRegularExpressionMatch& entry : fontEntry.globalMatch(fontList.captured(1)))
            fonts.insert(entry.captured(1).toLatin1(), entry.captured(2).toInt());
        const std::vector<ShownGlyph> shown =
            shownGlyphs(objects.stream(reference(page, "/Contents")), fonts);
        const std::vector<int>& glyphs = drawn.pages()[size_t(p)];
        // The page must show exactly the glyphs that were drawn for it, in the same order.
        if (shown.size() != glyphs.size())
            return {};
        for (size_t g = 0; g < shown.size(); ++g) {
            // A code that stood for another glyph before: the page shows other glyphs than
            // those drawn, or in another order.
            const quint64 code = quint64(uint(shown[g].font)) << 32 | uint(shown[g].code);
            const auto seen = codeGlyphs.constFind(code);
            if (seen != codeGlyphs.cend()) {
                if (*seen != glyphs[g])
                    return {};
                continue;
            }
            // Only the first glyph seen for a code gives its text. Empty texts, which belong to
            // glyphs with no letter of their own, stay out of the map.
            codeGlyphs.insert(code, glyphs[g]);
            const QString& text = drawn.text(glyphs[g]);
            if (!text.isEmpty())
                fontTexts[shown[g].font].insert(shown[g].code, text);
        }
    }

    QByteArray update;
    QMap<int, qsizetype> offsets;
    for (auto font = fontTexts.cbegin(); font != fontTexts.cend(); ++font) {
        // The new map replaces the font's existing ToUnicode object under the same number. A font
        // without one stops the whole update.
        const int map = reference(objects.value(font.key()), "/ToUnicode");
        if (map < 0)
            return {};
        const QByteArray content = toUnicodeMap(*font);
        // Offsets count from the start of the old file, since the update follows it directly.
        offsets.insert(map, pdf.size() + update.size());
        update += QByteArray::number(map) + " 0 obj\n<< /Length " +
                  QByteArray::number(content.size()) + " >>\nstream\n" + content +
                  "\nendstream\nendobj\n";
    }
    // When there is no text to map, there is no update.
    if (offsets.isEmpty())
        return {};
    const qsizetype xref = pdf.size() + update.size();
    update += "xref\n";
    for (auto offset = offsets.cbegin(); offset != offsets.cend(); ++offset) {
        // Each object gets a subsection of its own. Each entry is ten offset digits, generation
        // 00000 and "n " with a newline: the 20 bytes an entry takes.
        update += QByteArray::number(offset.key()) + " 1\n" +
                  QByteArray::number(*offset).rightJustified(10, '0') + " 00000 n \n";
    }
    // The update adds no objects, so /Size stays the old value. /Prev points readers to the old
    // table for every object not rewritten here.
    update += "trailer\n<< /Size " + size.captured(1).toLatin1() + " /Root " +
              QByteArray::number(root) + " 0 R" +
              (info >= 0 ? " /Info " + QByteArray::number(info) + " 0 R" : QByteArray()) +
              " /Prev " + QByteArray::number(objects.xref()) + " >>\nstartxref\n" +
              QByteArray::number(xref) + "\n%%EOF\n";
    return update;
}
