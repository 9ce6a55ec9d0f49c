/*
 * Flattens text to one line by turning each line-break character into a blank. The CR of a CR LF
 * pair is skipped, so "a\r\nb" gives "a b" and not two blanks.
 */
#include "data/OneLineText.h"

namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

}  // namespace

QString oneLineText(QStringView text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;  // the LF after it stands for both
        line.append(isLineBreak(text[i]) ? QChar(u' ') : text[i]);
    }
    return line;
}
