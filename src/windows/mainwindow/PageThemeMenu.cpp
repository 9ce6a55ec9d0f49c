/*
 * Builds the View menu with one checkable action for each of three page themes in an exclusive
 * group. choose writes the checked theme to the settings, puts it in force, reskins the open
 * windows and then calls themeChanged_. takeStoredTheme puts the stored theme in force before any
 * control exists. The captions are written apart from building, in writeCaptions, so they can be
 * written again.
 */
#include "mainwindow/PageThemeMenu.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "data/SettingsStore.h"
#include "presentation/CaptionWriter.h"
#include "presentation/Skin.h"

using namespace Qt::StringLiterals;

void PageThemeMenu::takeStoredTheme(const SettingsStore& store) {
    PageThemes::setInForce(PageThemes::fromStoredName(store.read(settings::kPageTheme)));
}

PageThemeMenu::PageThemeMenu(QMainWindow& window, SettingsStore& store,
                             std::function<void()> themeChanged)
    : QObject(&window),
      store_(store),
      themeChanged_(std::move(themeChanged)),
      menu_(window.menuBar()->addMenu(QString())) {
    menu_->setObjectName(u"ViewMenu"_s);
    // A QActionGroup is exclusive by default, so at most one theme stays checked.
    auto* themes = new QActionGroup(this);
    const std::pair<QString, PageTheme> choices[] = {{u"DayPage"_s, PageTheme::Day},
                                                     {u"NightPage"_s, PageTheme::Night},
                                                     {u"SepiaPage"_s, PageTheme::Sepia}};
    for (const auto& [name, theme] : choices) {
        QAction* choice = menu_->addAction(QString());
        choice->setObjectName(name);
        choice->setCheckable(true);
        choice->setActionGroup(themes);
        // The action of the theme already in force starts checked, so the menu shows it.
        choice->setChecked(theme == PageThemes::inForce());
        themes_.emplace_back(choice, theme);
        connect(choice, &QAction::triggered, this, [this] { choose(); });
    }
    writeCaptions();
}

void PageThemeMenu::writeCaptions() {
    writeCaption(*menu_, tr("View"));
    // The captions follow the order of choices above, one per entry of themes_ at the same index.
    const QString captions[] = {tr("Day page"), tr("Night page"), tr("Sepia page")};
    for (size_t i = 0; i < themes_.size(); ++i)
        themes_[i].first->setText(captions[i]);
}

void PageThemeMenu::choose() {
    // The checked action is the one chosen; choosing the theme already in force stores and reskins
    // it again.
    for (const auto& [choice, theme] : themes_) {
        if (choice->isChecked()) {
            store_.write(settings::kPageTheme, PageThemes::storedName(theme));
            PageThemes::setInForce(theme);
        }
    }
    // Windows are reskinned after the new theme is in force, and themeChanged_ runs only once they
    // are.
    Skin::reskinOpenWindows();
    themeChanged_();
}
