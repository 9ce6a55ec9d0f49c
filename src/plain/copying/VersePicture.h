#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <array>

struct PaneTexts;

// One paragraph of a verse picture: the verse with its reference, or an explanation.
struct PictureParagraph {
    QString text;
    QFont font;
    Qt::LayoutDirection direction = Qt::RightToLeft;
};

// The page a picture is painted on.
struct PictureColours {
    QColor page;
    QColor text;
};

// Which explanations a picture shows under the verse.
struct PictureExplanations {
    bool arabic = false;
    bool kurdish = false;
    bool english = false;
};

// The verse pane's text and the chosen explanations of `panes`, in that order, each in its
// pane's font of `fonts` (verse, Arabic, Kurdish, English) and its language's direction.
QList<PictureParagraph> versePictureParagraphs(const PaneTexts& panes,
                                               const std::array<QFont, 4>& fonts,
                                               const PictureExplanations& explanations);

// The widths a reader may ask for, in pixels.
inline constexpr int kPictureMinWidth = 600;
inline constexpr int kPictureMaxWidth = 2400;
inline constexpr int kPictureDefaultWidth = 1080;

// The paragraphs one under another, each in its font and direction, on a picture `width`
// pixels wide (kept within the widths above) and as tall as they need. The lines break as on
// a page of the narrowest width, so every width shows the same picture, only finer.
QImage renderVersePicture(const QList<PictureParagraph>& paragraphs, const PictureColours& colours,
                          int width);
