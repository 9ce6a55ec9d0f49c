/*
 * Moves the focus round a fixed list of stops, wrapping at both ends and passing over hidden or
 * disabled ones.
 */
#include "mainwindow/TabRound.h"

#include <QWidget>
#include <algorithm>

bool TabRound::step(const QWidget& window, bool next) const {
    const QWidget* focus = window.focusWidget();
    const auto at = std::find_if(stops_.begin(), stops_.end(), [focus](QWidget* stop) {
        return stop == focus || stop->isAncestorOf(focus);
    });
    if (at == stops_.end())
        return false;
    const size_t count = stops_.size();
    const size_t from = size_t(at - stops_.begin());
    for (size_t step = 1; step < count; ++step) {
        // Backward steps count up from the far side: with 4 stops, at 0, step 1 gives (0 + 3) % 4
        // = 3, the last stop.
        QWidget* stop = stops_[(from + (next ? step : count - step)) % count];
        if (stop->isVisibleTo(&window) && stop->isEnabled()) {
            stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    // True even when no other stop could take the focus.
    return true;
}
