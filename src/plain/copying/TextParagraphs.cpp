/*
 * Splits a text at each CR LF, lone CR, LF or paragraph separator. Example: "a\r\nb" gives {0,1,2}
 * and {3,1,0}, and an empty text gives one empty paragraph.
 */
#include "copying/TextParagraphs.h"

#include <QChar>

QList<TextParagraph> paragraphsIn(QStringView text) {
    QList<TextParagraph> paragraphs;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n' && c != QChar::ParagraphSeparator)
            continue;
        const bool crLf = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        paragraphs.append({start, i - start, crLf ? 2 : 1});
        if (crLf)
            ++i;
        start = i + 1;
    }
    paragraphs.append({start, text.size() - start, 0});
    return paragraphs;
}
