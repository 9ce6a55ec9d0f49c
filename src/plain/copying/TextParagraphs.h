#pragma once

#include <QList>
#include <QStringView>

// A paragraph of a text and the line break that ends it: CR LF, CR, LF or a paragraph
// separator, none for the text's last paragraph.
struct TextParagraph {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype breakLength = 0;
};

// The paragraphs of `text`, its last one too, which is empty when the text ends in a break.
QList<TextParagraph> paragraphsIn(QStringView text);
