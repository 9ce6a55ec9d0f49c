#pragma once

#include <utility>
#include <vector>

class QWidget;

// A window's round of controls for Tab and Shift+Tab, kept apart from Qt's focus chain: moving
// an editable list there leaves its typing field behind, and Qt loses the chain's ends.
class TabRound {
  public:
    TabRound() = default;
    explicit TabRound(std::vector<QWidget*> stops) : stops_(std::move(stops)) {}

    // Moves the focus on from the stop holding it in `window` to the next (or, `next` false,
    // the previous) one it shows enabled; false when no stop holds the focus.
    bool step(const QWidget& window, bool next) const;

  private:
    std::vector<QWidget*> stops_;
};
