/*
 * Maps each interface language to the name it is stored under, and maps a stored name back to its
 * language.
 */
#include "InterfaceLanguage.h"

using namespace Qt::StringLiterals;

QString storedName(UiLanguage language) {
    switch (language) {
        case UiLanguage::Arabic:
            return u"عربي"_s;
        case UiLanguage::English:
            return u"English"_s;
        case UiLanguage::Kurdish:
            return u"كوردى"_s;
    }
    return {};
}

std::optional<UiLanguage> languageStoredAs(const QString& name) {
    for (UiLanguage language : {UiLanguage::English, UiLanguage::Arabic, UiLanguage::Kurdish}) {
        if (name == storedName(language))
            return language;
    }
    // A name that matches none of the three stored names gives no language.
    return std::nullopt;
}
