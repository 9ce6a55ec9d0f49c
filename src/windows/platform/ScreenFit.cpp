#include "platform/ScreenFit.h"

#include <QEvent>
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

QSize leastSizeOf(const QWidget& window) {
    return window.minimumSizeHint().expandedTo(window.minimumSize());
}

// Fits its window again once the window manager has framed it: before the first showing the
// frame (a title bar above all) is not known, and a window fitted without it reaches below the
// screen's foot.
class FrameFit : public QObject {
  public:
    explicit FrameFit(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Framing moves the window into its frame.
        if (watched == window_ && window_->isVisible() &&
            (event->type() == QEvent::Move || event->type() == QEvent::Show ||
             event->type() == QEvent::Resize))
            refit();
        return false;
    }

  private:
    void refit() {
        const QWindow* handle = window_->windowHandle();
        const QMargins frame = handle ? handle->frameMargins() : QMargins();
        if (frame.isNull())
            return;
        const QScreen& screen = *window_->screen();
        const QRect placed = fittedGeometry(window_->geometry(), leastSizeOf(*window_), frame,
                                            screen.availableGeometry(), screen.devicePixelRatio());
        window_->removeEventFilter(this);
        deleteLater();
        if (placed.size() != window_->size())
            window_->resize(placed.size());
        // A window's position is its frame's.
        if (placed.topLeft() != window_->geometry().topLeft())
            window_->move(placed.topLeft() - QPoint(frame.left(), frame.top()));
    }

    QWidget* window_;
};

}  // namespace

QSize fittedSize(QSize wanted, QSize least, QMargins frame, QSize available, qreal scale) {
    const QSize room(unroundedLength(available.width(), scale),
                     unroundedLength(available.height(), scale));
    return wanted.boundedTo(room.shrunkBy(frame)).expandedTo(least);
}

QRect fittedGeometry(QRect window, QSize least, QMargins frame, QRect available, qreal scale) {
    const QSize size = fittedSize(window.size(), least, frame, available.size(), scale);
    const QSize room(unroundedLength(available.width(), scale),
                     unroundedLength(available.height(), scale));
    const QRect free(available.topLeft(), room);
    QRect framed = QRect(window.topLeft(), size).marginsAdded(frame);
    // Moved in from the far edges first, so that a frame larger than the area keeps its top left.
    framed.moveRight(std::min(framed.right(), free.right()));
    framed.moveBottom(std::min(framed.bottom(), free.bottom()));
    framed.moveLeft(std::max(framed.left(), free.left()));
    framed.moveTop(std::max(framed.top(), free.top()));
    return framed.marginsRemoved(frame);
}

void fitToScreen(QWidget* window) {
    // The layout's least size holds only once it is shown; the frame is known once the window
    // system has the window.
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const QScreen& screen = *window->screen();
    window->resize(fittedSize(window->size(), leastSizeOf(*window), frame,
                              screen.availableGeometry().size(), screen.devicePixelRatio()));
    if (frame.isNull())
        new FrameFit(window);
}
