#pragma once

#include <QLocale>

#include "presentation/InterfaceLanguage.h"

// The locale of the interface language: its digits, and the translations' file names.
QLocale localeOf(UiLanguage language);

// Installs the translations of `language` in place of those of the language before: the
// program's own texts, built into the program, and Qt's (standard buttons, the text fields'
// context menus) from the translations the system ships; a language without Qt's keeps Qt's
// English. English, the texts' own language, needs none. The windows are laid out right to left for
// Arabic and Kurdish, left to right for English; every window is then sent a language change.
void useTranslationsOf(UiLanguage language);
