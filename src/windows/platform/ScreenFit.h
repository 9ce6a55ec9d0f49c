#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The size a window opens at: `wanted`, or less where it and its `frame` would not fit in the
// screen's free area `available`, never below `least`. Sizes are in device-independent pixels,
// `scale` device pixels each; the window never takes a device pixel more than the free area.
QSize fittedSize(QSize wanted, QSize least, QMargins frame, QSize available, qreal scale);

// Where a window now at `window` (its client area) stands once fitted as fittedSize has it, with
// its `frame` moved inside the free area `available` (in device-independent pixels, its top left
// kept where it fits).
QRect fittedGeometry(QRect window, QSize least, QMargins frame, QRect available, qreal scale);

// Before a window is first shown: its size fitted to the free area of its screen, never below
// the least size its layout allows; once a window manager has framed it, fitted again with its
// frame and moved so that the frame, its title bar too, lies in the free area.
void fitToScreen(QWidget* window);
