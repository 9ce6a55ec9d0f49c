/*
 * Builds the Language menu with three checkable items: Arabic, English and Kurdish. `choose` (from
 * the menu or a reset) applies a language, stores it and calls `chosen`. `show` (used by start-up
 * as well) only applies it: it records the occasion, switches the translations, asks for captions
 * through `captionsDue`, and checks the matching item.
 */
#include "mainwindow/LanguageMenu.h"

#include <QMainWindow>
#include <QMenuBar>

#include "data/SettingsRow.h"
#include "mainwindow/NamedControls.h"
#include "presentation/CaptionWriter.h"
#include "presentation/Translators.h"

using namespace Qt::StringLiterals;

LanguageMenu::LanguageMenu(QMainWindow& window, SettingsRow& row, Tells tells)
    : QObject(&window),
      row_(row),
      tells_(std::move(tells)),
      Lang(window.menuBar()->addMenu(tr("<<Language>>"))) {
    // The item captions are literal and in their own script, not passed through `tr`. They read
    // the same in every interface language.
    items_ = {{{namedItem(Lang, u"Ar"_s, u"عربي "_s), UiLanguage::Arabic},
               {namedItem(Lang, u"En"_s, u"English "_s), UiLanguage::English},
               {namedItem(Lang, u"Ku"_s, u"كوردى "_s), UiLanguage::Kurdish}}};
    for (const auto& [item, language] : items_) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this,
                [this, language] { choose(language, CaptionVariant::Menu); });
    }
    Lang->setObjectName(u"Lang"_s);
}

void LanguageMenu::takeStoredLanguage() {
    // A recognised stored name is applied and written back as `storedName` gives it. An
    // unrecognised one shows English and is left in the row untouched.
    if (const std::optional<UiLanguage> language =
            languageStoredAs(row_.read(settings::kLanguage))) {
        show(*language, CaptionVariant::StartUp);
        row_.write(settings::kLanguage, storedName(*language));
    } else {
        show(UiLanguage::English, CaptionVariant::StartUp);
    }
}

void LanguageMenu::reset() {
    choose(UiLanguage::English, CaptionVariant::Reset);
}

void LanguageMenu::writeCaptions() {
    // At start-up the caption uses the translation disambiguated as "start-up".
    writeCaption(*Lang, occasion_ == CaptionVariant::StartUp ? tr("<<Language>>", "start-up")
                                                             : tr("<<Language>>"));
}

void LanguageMenu::choose(UiLanguage language, CaptionVariant variant) {
    // `chosen` is called after the write, so anything it triggers reads the new stored language.
    show(language, variant);
    row_.write(settings::kLanguage, storedName(language));
    tells_.chosen();
}

void LanguageMenu::show(UiLanguage language, CaptionVariant variant) {
    // Set before `captionsDue` runs, because `writeCaptions` reads `occasion_`.
    occasion_ = variant;
    language_ = language;
    useTranslationsOf(language);
    // Written at once, also where the translations stay the same: the occasion may differ.
    tells_.captionsDue();
    // The items are not in an action group, so exclusivity comes from this loop: exactly the
    // matching item ends up checked.
    for (const auto& [item, itemLanguage] : items_)
        item->setChecked(language == itemLanguage);
}
