#include "ScreenFit.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The longest length, in device-independent pixels, whose device pixels fit every free length
// Qt shows as `length` at `scale`: Qt rounds both ways, so that at 1.5 a free 1366 pixels show as
// 911, and a window 911 wide takes 1367.
int unroundedLength(int length, qreal scale) {
    int pixels = qRound(length * scale);
    while (pixels > 0 && qRound((pixels - 1) / scale) == length)
        --pixels;
    int fitting = int((pixels + 0.5) / scale);
    while (fitting > 0 && qRound(fitting * scale) > pixels)
        --fitting;
    return fitting;
}

}  // namespace

QSize fittedSize(QSize wanted, QSize least, QMargins frame, QSize available, qreal scale) {
    const QSize room(unroundedLength(available.width(), scale),
                     unroundedLength(available.height(), scale));
    return wanted.boundedTo(room.shrunkBy(frame)).expandedTo(least);
}

void fitToScreen(QWidget* window) {
    // The layout's least size holds only once it is shown; the frame is known once the window
    // system has the window.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const QScreen& screen = *window->screen();
    window->resize(fittedSize(window->size(), least, frame, screen.availableGeometry().size(),
                              screen.devicePixelRatio()));
}
