#pragma once

#include <QString>
#include <optional>

struct Surah;

// The three interface languages.
enum class UiLanguage { Arabic, English, Kurdish };

// Which occasion applies a language: the Lang menu, the start-up step or the reset command.
// The start-up and reset occasions differ from the menu in a few captions; a language without
// such differences gives the menu's captions.
enum class CaptionVariant { Menu, StartUp, Reset };

// The name by which the settings row stores a language.
QString storedName(UiLanguage language);
// The language stored under exactly `name`; none for any other text.
std::optional<UiLanguage> languageStoredAs(const QString& name);
// The surah's name for a reader of `language`: the transliteration in English, the Arabic name
// for Arabic and Kurdish readers.
const QString& surahName(const Surah& surah, UiLanguage language);
