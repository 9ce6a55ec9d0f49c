/*
 * Builds the Help menu at the end of the window's menu bar: an About item, and a Home Page submenu
 * holding two page items. Each item's triggered signal is connected here. `writeCaptions` rewrites
 * the captions whenever the interface language changes. About opens a new about window on every
 * click. The page items go through `openPage`, which falls back to a warning box when the desktop
 * cannot open the address.
 */
#include "mainwindow/HelpMenu.h"

#include <QDesktopServices>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

#include "mainwindow/NamedControls.h"
#include "presentation/BY1.h"
#include "presentation/CaptionWriter.h"
#include "presentation/WebSites.h"

using namespace Qt::StringLiterals;

HelpMenu::HelpMenu(QMainWindow& window)
    : QObject(&window), window_(window), Help1(window.menuBar()->addMenu(tr("Help"))) {
    Command3 = namedItem(Help1, u"Command3"_s, tr("About"));
    Web3 = Help1->addMenu(tr("Home Page"));
    Web1 = namedItem(Web3, u"Web1"_s, tr("Home Page"));
    Web2 = namedItem(Web3, u"Web2"_s, tr("Home Page"));
    Help1->setObjectName(u"Help1"_s);
    Web3->setObjectName(u"Web3"_s);
    connect(Command3, &QAction::triggered, this, &HelpMenu::Command3_Click);
    // Each page item opens only its own address. The lambdas capture `this`, which is safe because
    // the connections die with this object.
    connect(Web1, &QAction::triggered, this, [this] { openPage(WebSites::islamicSite()); });
    connect(Web2, &QAction::triggered, this, [this] { openPage(WebSites::programPage()); });
}

void HelpMenu::writeCaptions() {
    writeCaption(*Help1, tr("    << Help >>   "));
    writeCaption(*Command3, tr("About"));
    writeCaption(*Web3, tr(" Visitation "));
    // The pages' captions are the same in every language.
    writeCaption(*Web1, WebSites::caption(WebSites::kIslamicSiteHost));
    writeCaption(*Web2, WebSites::caption(WebSites::kProgramPageName));
}

void HelpMenu::Command3_Click() {
    // Parented to the main window, so the main window owns it. `show` returns at once, and
    // application modality blocks every other window while it stays open.
    auto* about = new BY1(&window_);
    about->setWindowModality(Qt::ApplicationModal);
    about->show();
}

void HelpMenu::openPage(const QUrl& page) {
    if (QDesktopServices::openUrl(page))
        return;
    // A local file is named by its path and anything else by its full address. The stack box
    // blocks in `exec` until it is dismissed.
    QMessageBox box(QMessageBox::Warning, window_.windowTitle(),
                    tr("No web browser could be started to open:\n%1")
                        .arg(page.isLocalFile() ? page.toLocalFile() : page.toString()),
                    QMessageBox::Ok, &window_);
    box.exec();
}
