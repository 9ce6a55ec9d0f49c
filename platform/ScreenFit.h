#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

// The size a window opens at: `wanted`, or less where it and its `frame` would not fit in the
// screen's free area `available`, never below `least`. Sizes are in device-independent pixels,
// `scale` device pixels each; the window never takes a device pixel more than the free area.
QSize fittedSize(QSize wanted, QSize least, QMargins frame, QSize available, qreal scale);

// Before a window is first shown: its size fitted to the free area of its screen, never below
// the least size its layout allows.
void fitToScreen(QWidget* window);
