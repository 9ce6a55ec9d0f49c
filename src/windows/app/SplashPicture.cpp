/*
 * Paints the splash picture in one pass. It lays a dark green top-to-bottom gradient with a soft
 * gold glow and two gold frames. It then splits the inner area at two fifths of its width, with
 * the name left of a gold line and the Arabic title right of it, each centred by its ink. The
 * painter's state is saved first and restored last, so the caller gets back its own pen, font and
 * render hints.
 */
#include "app/SplashPicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRect>

#include "fonts/FontSubstitutions.h"

using namespace Qt::StringLiterals;

namespace {

const QColor kGold(0xd9, 0xb8, 0x5c);
const QColor kPaleGold(0xf3, 0xe2, 0xa6);

void paintGround(QPainter& painter, const QRect& area) {
    QLinearGradient ground(area.topLeft(), area.bottomLeft());
    ground.setColorAt(0.0, QColor(0x1d, 0x5a, 0x36));
    ground.setColorAt(1.0, QColor(0x0a, 0x2b, 0x19));
    painter.fillRect(area, ground);

    // A soft glow behind the title.
    QRadialGradient glow(QPointF(area.width() * 0.68, area.height() * 0.5), area.height());
    glow.setColorAt(0.0, QColor(0xd9, 0xb8, 0x5c, 70));
    glow.setColorAt(1.0, Qt::transparent);
    painter.fillRect(area, glow);

    painter.setPen(QPen(kGold, 2));
    painter.drawRect(area.adjusted(3, 3, -4, -4));
    painter.setPen(QPen(kGold, 1));
    painter.drawRect(area.adjusted(7, 7, -8, -8));
}

// Centres the drawn shapes of `text`, not its line box: the Quran font reserves much room
// above and below the letters for marks.
void drawInkCentred(QPainter& painter, const QRect& area, const QString& text) {
    const QRect ink = painter.fontMetrics().tightBoundingRect(text);
    // tightBoundingRect is measured from the text's baseline origin, so drawing at the area's
    // centre minus the ink's centre puts the ink's centre on the area's centre.
    painter.drawText(area.center() - ink.center(), text);
}

}  // namespace

void paintSplashPicture(QPainter& painter, const QRect& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintGround(painter, area);

    const QRect inner = area.adjusted(12, 8, -12, -8);
    // Integer arithmetic; an inner area starting at 12 and 276 wide puts the divider at 12 + 552 /
    // 5 = 12 + 110 = 122.
    const int divider = inner.left() + inner.width() * 2 / 5;

    QFont title(kVerseFontFamily.toString());
    title.setPixelSize(34);
    painter.setFont(title);
    painter.setPen(kPaleGold);
    drawInkCentred(painter, QRect(divider, inner.top(), inner.right() - divider, inner.height()),
                   u"القرآن الكريم"_s);

    painter.setPen(QPen(kGold, 1));
    painter.drawLine(divider, inner.top() + 10, divider, inner.bottom() - 10);

    QFont name(u"Times New Roman"_s);
    name.setPixelSize(22);
    name.setItalic(true);
    painter.setFont(name);
    painter.setPen(kGold);
    drawInkCentred(painter,
                   QRect(inner.left(), inner.top(), divider - inner.left(), inner.height()),
                   u"Zephyrane"_s);
    painter.restore();
}
