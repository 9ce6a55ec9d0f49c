/*
 * Turns a verse's pane texts into styled paragraphs and paints them as an image.
 * versePictureParagraphs takes the verse, then whichever explanations are switched on.
 * renderVersePicture lays those paragraphs out in a QTextDocument at the narrowest picture width.
 * It then scales the painter, so lines break in the same places at any width and only the
 * resolution grows.
 */
#include "copying/VersePicture.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>

#include "corpus/PaneTexts.h"

namespace {

constexpr qreal kMargin = 24;
constexpr qreal kParagraphGap = 14;
// Points as the panes show them on a screen of 96 dots per inch.
constexpr qreal kPixelsPerPoint = 96.0 / 72.0;

// The layout works in pixels, so a point size is converted to match the panes on screen. A font
// already sized in pixels reports no point size and is returned unchanged. For example, 12 pt
// becomes qRound(16.0) = 16 px, and the floor of 1 keeps a tiny size from reaching 0.
QFont inPixels(QFont font) {
    if (font.pointSizeF() > 0)
        font.setPixelSize(std::max(1, qRound(font.pointSizeF() * kPixelsPerPoint)));
    return font;
}

}  // namespace

QList<PictureParagraph> versePictureParagraphs(const PaneTexts& panes,
                                               const std::array<QFont, 4>& fonts,
                                               const PictureExplanations& explanations) {
    // The verse always comes first and reads right to left. The explanations follow in the fixed
    // order Arabic, Kurdish, English, each taking the font at the same index.
    QList<PictureParagraph> paragraphs{{panes.verse, fonts[0], Qt::RightToLeft}};
    if (explanations.arabic)
        paragraphs.append({panes.arabic, fonts[1], Qt::RightToLeft});
    if (explanations.kurdish)
        paragraphs.append({panes.kurdish, fonts[2], Qt::RightToLeft});
    if (explanations.english)
        paragraphs.append({panes.english, fonts[3], Qt::LeftToRight});
    return paragraphs;
}

QImage renderVersePicture(const QList<PictureParagraph>& paragraphs, const PictureColours& colours,
                          int width) {
    width = std::clamp(width, kPictureMinWidth, kPictureMaxWidth);
    // For example, a width of 1200 gives a scale of 2.0, so the 600-wide layout is drawn twice as
    // large. A requested 300 is clamped up to 600 and gives 1.0.
    const qreal scale = qreal(width) / kPictureMinWidth;

    QTextDocument document;
    document.setDocumentMargin(kMargin);
    // Layout always happens at the minimum width; the painter's scale below produces the requested
    // width.
    document.setTextWidth(kPictureMinWidth);
    QTextCursor cursor(&document);
    bool first = true;
    for (const PictureParagraph& paragraph : paragraphs) {
        QTextBlockFormat block;
        block.setLayoutDirection(paragraph.direction);
        block.setAlignment(Qt::AlignJustify);
        block.setBottomMargin(kParagraphGap);
        QTextCharFormat characters;
        characters.setFont(inPixels(paragraph.font));
        characters.setForeground(colours.text);
        // The cursor of a new document already sits in one empty block, so the first paragraph
        // restyles that block. Inserting a new block here would leave an empty paragraph on top.
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        cursor.insertText(paragraph.text, characters);
        first = false;
    }

    // The document height, margins and paragraph gaps included, is multiplied by the same scale as
    // the drawing. Rounding up keeps the last fractional row of pixels.
    const int height = std::max(1, qCeil(document.size().height() * scale));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colours.page);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout draws text in the palette's Text colour wherever no format sets a colour.
    context.palette.setColor(QPalette::Text, colours.text);
    document.documentLayout()->draw(&painter, context);
    return image;
}
