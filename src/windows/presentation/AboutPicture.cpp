/*
 * Paints the about window's fixed 500 x 320 picture: a dark green vertical gradient, a thin gold
 * frame, a centred title, the program's name over a gold rule, and the text source credit.
 */
#include "presentation/AboutPicture.h"

#include <QLinearGradient>
#include <QPainter>

#include "presentation/WebSites.h"

using namespace Qt::StringLiterals;

QImage aboutPicture() {
    QImage picture(500, 320, QImage::Format_RGB888);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = picture.rect();
    // The gradient runs straight down, so the bottom row is the darkest colour; BY1 takes its
    // background colour from that row.
    QLinearGradient background(0, 0, 0, area.height());
    background.setColorAt(0, QColor(20, 70, 45));
    background.setColorAt(1, QColor(8, 32, 22));
    painter.fillRect(area, background);
    const QColor gold(214, 180, 90);
    painter.setPen(gold);
    // For the 500 x 320 area, this gives the frame corners (6, 6) and (492, 312).
    painter.drawRect(area.adjusted(6, 6, -7, -7));

    painter.setFont(QFont(u"Amiri Quran"_s, 30));
    // Each text box spans the full width, so AlignCenter centres the text across the picture.
    painter.drawText(QRect(0, 30, area.width(), 80), Qt::AlignCenter, u"القرآن الكريم"_s);
    painter.setPen(Qt::white);
    painter.setFont(QFont(u"DejaVu Sans"_s, 22, QFont::Bold));
    painter.drawText(QRect(0, 120, area.width(), 44), Qt::AlignCenter, u"Zephyrane"_s);
    painter.setPen(gold);
    // The rule is 200 pixels long, with 150 pixels on each side of 500.
    painter.drawLine(150, 176, 350, 176);
    painter.setPen(Qt::white);
    painter.setFont(QFont(u"DejaVu Sans"_s, 10));
    painter.drawText(QRect(0, 230, area.width(), 30), Qt::AlignCenter, WebSites::kTextSourceLine);
    return picture;
}
