/*
 * Builds the one content.xml of an ODF text document as strings. Each added paragraph has its text
 * escaped and its blanks, tabs and breaks turned into ODF elements, and it gets an automatic
 * paragraph style that it shares with every paragraph whose properties are identical. Font faces
 * and styles are declared once each and accumulate beside the body. package() wraps declarations,
 * styles and body, together with a manifest, into a zip archive whose uncompressed mimetype entry
 * comes first.
 */
#include "copying/OdtText.h"

#include <utility>

#include "copying/ZipPackage.h"

using namespace Qt::StringLiterals;

namespace {

// This is written both as the mimetype entry and as the manifest's root media type, so the two
// always agree.
const QString kMediaType = u"application/vnd.oasis.opendocument.text"_s;

// Text as XML character data: only the characters XML may carry, markup escaped.
QString xmlText(QStringView text) {
    QString out;
    out.reserve(text.size());
    // A valid surrogate pair is copied whole. A lone surrogate, any control character below 0x20
    // (tab and newline among them), U+FFFE and U+FFFF are dropped, since XML 1.0 cannot carry
    // them.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (c == u'<') {
            out += u"&lt;"_s;
        } else if (c == u'>') {
            out += u"&gt;"_s;
        } else if (c == u'&') {
            out += u"&amp;"_s;
        } else if (c == u'"') {
            out += u"&quot;"_s;
        } else if (c.unicode() >= 0x20 && !c.isSurrogate() && c.unicode() < 0xfffe) {
            out += c;
        }
    }
    return out;
}

// A paragraph's text as ODF writes it: blanks it would otherwise collapse counted, tabs and
// line breaks as their elements.
QString paragraphContent(const QString& text) {
    QString out;
    QString run;
    // Escapes the pending plain text and empties it, so that every element is written after the
    // text before it.
    const auto flush = [&] { out += xmlText(std::exchange(run, {})); };
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u' ') {
            qsizetype end = i;
            while (end < text.size() && text[end] == u' ')
                ++end;
            // One blank after other text stays a blank; the others, and blanks at the
            // paragraph's start, are counted.
            qsizetype counted = end - i;
            // For "a   b", the three blanks give one plain blank and <text:s text:c="2"/>. Two
            // blanks at the start give <text:s text:c="2"/> alone.
            if (i > 0) {
                run += u' ';
                --counted;
            }
            flush();
            if (counted > 0)
                out += counted == 1 ? u"<text:s/>"_s : u"<text:s text:c=\"%1\"/>"_s.arg(counted);
            i = end;
            continue;
        }
        // A carriage return and U+2028 become line breaks like \n, so "\r\n" gives two breaks.
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator) {
            flush();
            out += c == u'\t' ? u"<text:tab/>"_s : u"<text:line-break/>"_s;
        } else {
            run += c;
        }
        ++i;
    }
    flush();
    return out;
}

// ODF's left and right are the page's, whatever the paragraph's direction.
QString textAlign(Qt::Alignment alignment) {
    // Centre is tested first, so it wins over the other flags. Anything that is neither centre nor
    // left, including no horizontal flag at all, gives right.
    return alignment & Qt::AlignHCenter ? u"center"_s
           : alignment & Qt::AlignLeft  ? u"left"_s
                                        : u"right"_s;
}

}  // namespace

// Returns the paragraph style for these properties, declaring its font face and the style itself
// on first use.
QString OdtText::styleName(const QFont& font, Qt::Alignment alignment, bool rightToLeft) {
    const QString family = xmlText(font.family());
    // Each family is declared once. The escaped family names the face, and &apos; quotes it inside
    // svg:font-family.
    if (!fontFaces_.contains(family)) {
        fontFaces_.insert(family);
        fontDeclarations_ +=
            u"<style:font-face style:name=\"%1\" svg:font-family=\"&apos;%1&apos;\"/>"_s.arg(
                family);
    }
    const QString size = QString::number(font.pointSizeF()) + u"pt"_s;
    const QString weight = font.bold() ? u"bold"_s : u"normal"_s;
    QString text;
    // Three passes write the same family, size and weight; the suffix picks the Western, Asian or
    // complex variant of each property.
    for (const QString& script : {QString(), u"-asian"_s, u"-complex"_s}) {
        // The Western size and weight are XSL's properties, the others ODF's own.
        const QString owner = script.isEmpty() ? u"fo"_s : u"style"_s;
        text += u" style:font-name%1=\"%2\" %3:font-size%1=\"%4\" %3:font-weight%1=\"%5\""_s.arg(
            script, family, owner, size, weight);
    }
    const QString properties =
        u"<style:paragraph-properties fo:text-align=\"%1\" style:writing-mode=\"%2\"/>"
        u"<style:text-properties%3/>"_s.arg(textAlign(alignment),
                                            rightToLeft ? u"rl-tb"_s : u"lr-tb"_s, text);
    // The properties text is the key, so paragraphs that differ in nothing share one style.
    // operator[] inserts the empty name first, so size() already counts the new style: the first
    // style is P1, the second P2.
    QString& name = styleNames_[properties];
    if (name.isEmpty()) {
        name = u"P"_s + QString::number(styleNames_.size());
        styles_ +=
            u"<style:style style:name=\"%1\" style:family=\"paragraph\">%2</style:style>"_s.arg(
                name, properties);
    }
    return name;
}

void OdtText::addParagraph(const QString& text, Qt::LayoutDirection direction, const QFont& font,
                           Qt::Alignment alignment) {
    body_ += u"<text:p text:style-name=\"%1\">"_s.arg(
                 styleName(font, alignment, direction == Qt::RightToLeft)) +
             paragraphContent(text) + u"</text:p>\n"_s;
}

// The content is rebuilt on each call from the accumulated declarations, styles and body, and
// nothing is cleared, so the call can be repeated.
QByteArray OdtText::package() const {
    const QString namespaces =
        u"xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        u"xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        u"xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        u"xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
        u"xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""_s;
    const QString content =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        u"<office:document-content %1 office:version=\"1.2\">\n"
        u"<office:font-face-decls>%2</office:font-face-decls>\n"
        u"<office:automatic-styles>%3</office:automatic-styles>\n"
        u"<office:body><office:text>\n%4</office:text></office:body>\n"
        u"</office:document-content>\n"_s.arg(namespaces, fontDeclarations_, styles_, body_);
    const QString manifest =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        u"<manifest:manifest "
        u"xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        u"manifest:version=\"1.2\">\n"
        u" <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
        u"manifest:media-type=\"%1\"/>\n"
        u" <manifest:file-entry manifest:full-path=\"content.xml\" "
        u"manifest:media-type=\"text/xml\"/>\n"
        u"</manifest:manifest>\n"_s.arg(kMediaType);
    ZipPackage zip;
    // The media type first and stored as it is, where a reader looks for it.
    zip.add(u"mimetype"_s, kMediaType.toLatin1(), false);
    // Both XML parts are UTF-8, as their declarations say, and both are compressed.
    zip.add(u"META-INF/manifest.xml"_s, manifest.toUtf8(), true);
    zip.add(u"content.xml"_s, content.toUtf8(), true);
    return zip.archive();
}
