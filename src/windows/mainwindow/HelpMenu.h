#pragma once

#include <QCoreApplication>
#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QUrl;

// The Help menu: the about window and the home pages, each opened in the reader's web browser.
// Its captions are the main window's.
class HelpMenu : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Quran1)

  public:
    // The menu goes at the end of `window`'s menu bar.
    explicit HelpMenu(QMainWindow& window);

    void writeCaptions();

  private:
    void Command3_Click();  // About: the about window
    // Shows a page, or says in the interface language that it cannot.
    void openPage(const QUrl& page);

    QMainWindow& window_;
    QMenu *Help1 = nullptr, *Web3 = nullptr;
    QAction *Command3 = nullptr, *Web1 = nullptr, *Web2 = nullptr;
};
