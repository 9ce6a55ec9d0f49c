#pragma once

#include <optional>

#include "mainwindow/Quran1.h"

// Brings up the main window in two steps: what it works on is opened as soon as the splash
// has faded out, so that every kind of search reads what it looks through during the splash's
// closing second; the window itself is created and shown at the hand-over. The verse lists
// belong to the splash window, which lives until the program ends.
class MainWindowLauncher {
  public:
    // Opens the databases and the record sources and starts preparing the searches.
    void prepare(const VerseLists& verseLists);
    // Creates and shows the main window over what `prepare` opened (opened now without it).
    void show(const VerseLists& verseLists);

  private:
    std::optional<Quran1Sources> sources_;
};
