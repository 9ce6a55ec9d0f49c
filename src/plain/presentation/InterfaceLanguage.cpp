/*
 * Maps interface languages to their settings names and back, and picks a surah's name for a
 * language.
 */
#include "presentation/InterfaceLanguage.h"

#include "corpus/SurahCatalogue.h"
#include "data/Settings.h"

QString storedName(UiLanguage language) {
    switch (language) {
        case UiLanguage::Arabic:
            return settings::kArabicName.toString();
        case UiLanguage::English:
            return settings::kEnglishName.toString();
        case UiLanguage::Kurdish:
            return settings::kKurdishName.toString();
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

std::optional<UiLanguage> languageStoredAs(const QString& name) {
    // Compares each language's stored name with == in turn, so a match must be exact and
    // case-sensitive. Any other text gives none.
    for (UiLanguage language : {UiLanguage::English, UiLanguage::Arabic, UiLanguage::Kurdish}) {
        if (name == storedName(language))
            return language;
    }
    return std::nullopt;
}

const QString& surahName(const Surah& surah, UiLanguage language) {
    return language == UiLanguage::English ? surah.transliteration : surah.arabicName;
}
