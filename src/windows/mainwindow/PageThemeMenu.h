#pragma once

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <utility>
#include <vector>

#include "presentation/PageTheme.h"

class QAction;
class QMainWindow;
class QMenu;
class SettingsStore;

// The View menu: the page theme, Day, Night or Sepia, chosen, stored and put in force. Its
// captions are the main window's.
class PageThemeMenu : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Quran1)

  public:
    // The stored theme put in force; before any control exists, so that none is ever drawn in
    // another theme.
    static void takeStoredTheme(const SettingsStore& store);

    // The menu goes at the end of `window`'s menu bar; `themeChanged` runs once another theme
    // is in force and the open windows are reskinned in it.
    PageThemeMenu(QMainWindow& window, SettingsStore& store, std::function<void()> themeChanged);

    void writeCaptions();
    // The View menu, where other commands on the verse shown join the themes.
    QMenu& menu() const { return *menu_; }

  private:
    void choose();

    SettingsStore& store_;
    std::function<void()> themeChanged_;
    QMenu* menu_;
    std::vector<std::pair<QAction*, PageTheme>> themes_;
};
