#include "ScreenFit.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

QSize fittedSize(QSize wanted, QSize least, QMargins frame, QSize available) {
    const QSize inside = available.shrunkBy(frame);
    return wanted.boundedTo(inside).expandedTo(least);
}

void fitToScreen(QWidget* window) {
    // The layout's least size holds only once it is shown; the frame is known once the window
    // system has the window.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    window->resize(
        fittedSize(window->size(), least, frame, window->screen()->availableGeometry().size()));
}
