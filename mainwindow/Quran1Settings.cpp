// The settings row's values in the window's controls, the pane styles, the interface language
// and the steps that run once after start.
#include <QMenu>
#include <array>

#include "FontWarmUp.h"
#include "Quran1.h"
#include "ReadingView.h"
#include "RecordGrid.h"
#include "RecordSource.h"
#include "SearchBar.h"
#include "SettingsRow.h"
#include "SettingsStore.h"
#include "Surat1.h"
#include "Translators.h"
#include "VersePanes.h"
#include "VerseScriptMenu.h"

using namespace Qt::StringLiterals;

QString Quran1::Text2() const {
    return sources.Data2->read(settings::kLanguage);
}
void Quran1::setText2(const QString& name) {
    sources.Data2->write(settings::kLanguage, name);
}
QString Quran1::Text13() const {
    return sources.Data2->value(settings::kEnglishBold.key);
}

void Quran1::bindToSettingsRow() {
    searchBar_->bindToSettingsRow();
    panes_->bindToSettingsRow();
    reading_->bindToSettingsRow();
}

void Quran1::Reset1_Click() {
    panes_->resetStyles();
    showLanguage(UiLanguage::English, CaptionVariant::Reset);
    announceLanguage(UiLanguage::English);
}

void Quran1::Ar_Click() {
    switchLanguage(UiLanguage::Arabic);
}
void Quran1::En_Click() {
    switchLanguage(UiLanguage::English);
}
void Quran1::Ku_Click() {
    switchLanguage(UiLanguage::Kurdish);
}

void Quran1::switchLanguage(UiLanguage language) {
    showLanguage(language, CaptionVariant::Menu);
    announceLanguage(language);
}

void Quran1::showLanguage(UiLanguage language, CaptionVariant variant) {
    occasion_ = variant;
    language_ = language;
    useTranslationsOf(language);
    // Written at once, also where the translations stay the same: the occasion may differ.
    writeCaptions();
    surat1()->writeCaptions();
    Ar->setChecked(language == UiLanguage::Arabic);
    En->setChecked(language == UiLanguage::English);
    Ku->setChecked(language == UiLanguage::Kurdish);
}

// Stores the language and shows its count word; the new captions get the skin.
void Quran1::announceLanguage(UiLanguage language) {
    setText2(storedName(language));
    searchBar_->showCountSoon();
    Skin1.SkinWindow(this);
}

void Quran1::Timer3_Timer() {
    panes_->turnTextDirectionsAfter(intervals.textDirections);
    // Only a name stored exactly as written applies. Anything else shows the factory language
    // and stays stored as it is until the user chooses one.
    if (const std::optional<UiLanguage> language = languageStoredAs(Text2())) {
        showLanguage(*language, CaptionVariant::StartUp);
        setText2(storedName(*language));
    } else {
        showLanguage(UiLanguage::English, CaptionVariant::StartUp);
    }
    Skin1.SkinWindow(this);
    Timer3.arm(0);
    panes_->empty();
    searchBar_->searchStoredWord();
    QList<QPointer<QWidget>> fonts;
    for (QPlainTextEdit* pane : panes_->panes())
        fonts.append(pane);
    warmUpFonts(fonts << searchBar_->grid() << reading_->grid());
}
