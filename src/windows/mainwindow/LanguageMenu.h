#pragma once

#include <QCoreApplication>
#include <QObject>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "presentation/InterfaceLanguage.h"

class QAction;
class QMainWindow;
class QMenu;
class SettingsRow;

// The Language menu: Arabic, English or Kurdish chosen, stored in the settings row and put in
// force. Its captions are the main window's.
class LanguageMenu : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Quran1)

  public:
    struct Tells {
        // A language's translations are in force: the windows write their captions in it.
        std::function<void()> captionsDue;
        // The reader's language is stored: its count word and the new captions' skin follow.
        std::function<void()> chosen;
    };

    // The menu goes at the end of `window`'s menu bar.
    LanguageMenu(QMainWindow& window, SettingsRow& row, Tells tells);

    UiLanguage language() const { return language_; }
    // The occasion that applied the interface language; none before one is applied.
    const std::optional<CaptionVariant>& occasion() const { return occasion_; }

    // The start-up step: only a name stored exactly as written applies. Anything else shows the
    // factory language and stays stored as it is until the reader chooses one.
    void takeStoredLanguage();
    // File menu, Reset: English, stored.
    void reset();
    void writeCaptions();

  private:
    void choose(UiLanguage language, CaptionVariant variant);
    void show(UiLanguage language, CaptionVariant variant);

    SettingsRow& row_;
    Tells tells_;
    QMenu* Lang;
    // Ar, En and Ku with the language each chooses.
    std::array<std::pair<QAction*, UiLanguage>, 3> items_{};
    UiLanguage language_ = UiLanguage::English;
    std::optional<CaptionVariant> occasion_;
};
