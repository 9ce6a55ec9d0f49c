#include "mainwindow/FontWarmUp.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>
#include <cmath>

namespace {

// Letters joined and alone, with vowel and pause marks, of the verses and the Arabic, Kurdish
// and English explanations, and the digits and signs the panes show.
QString scriptSample() {
    return QStringLiteral(
        "بسم بَبُبِبًّبْ تثجحخ دذرز سشصض طظعغ فقكلمن هوي ءآأؤإئىة لا لأ الله ٱلرَّحْمَٰنِ ۖ ۗ ۚ ۛ "
        "١٢٣٤٥٦٧٨٩٠ پچژگڤ ڕڵێۆە په\u200Cروه\u200Cردگار گەورە ی ک "
        "The Noble Qur'an (Allah) 0123456789 [1:7] , . ; \u00AB\u00BB");
}

void warmUp(const QFont& font) {
    QTextLayout layout(scriptSample(), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QImage image(int(std::ceil(line.naturalTextWidth())) + 1, int(std::ceil(line.height())) + 1,
                 QImage::Format_RGB32);
    QPainter painter(&image);
    layout.draw(&painter, QPointF());
}

}  // namespace

void warmUpFonts(QList<QPointer<QWidget>> widgets) {
    while (!widgets.isEmpty() && widgets.front().isNull())
        widgets.removeFirst();
    if (widgets.isEmpty())
        return;
    QWidget* widget = widgets.takeFirst();
    QTimer::singleShot(0, widget, [widget, rest = std::move(widgets)]() mutable {
        warmUp(widget->font());
        warmUpFonts(std::move(rest));
    });
}
