#pragma once

#include <QString>
#include <QStringList>

#include "presentation/InterfaceLanguage.h"

class SettingsStore;
class SqliteDatabase;
struct PaneTexts;
struct Surah;
struct VerseLists;

// The ornate pair opens on the right of an Arabic text: U+FD3F first, U+FD3E last.
inline constexpr QChar kOrnateOpening = QChar(0xFD3F);
inline constexpr QChar kOrnateClosing = QChar(0xFD3E);

// How the reader wants verses written when copied. The defaults write them as the panes show
// them.
struct CopyOptions {
    enum class Reference { Specified, Numbers, Names };
    enum class Digits { Western, ArabicIndic };
    enum class Brackets { Plain, Ornate };

    bool vowels = true;
    Reference reference = Reference::Specified;
    Digits digits = Digits::Western;
    Brackets brackets = Brackets::Plain;

    bool operator==(const CopyOptions&) const = default;

    // A stored value the program does not know reads as the default.
    static CopyOptions read(const SettingsStore& store);
    void write(SettingsStore& store) const;
};

// The options with what they need to write a verse: its text without vowel marks, and the
// interface language, which names the surahs of a "names" reference.
struct CopyStyle {
    CopyOptions options;
    // Texts without vowel marks by ordinal (entry i for ordinal i + 1); null or short: a verse
    // without one keeps its marks.
    const QStringList* unvoweled = nullptr;
    UiLanguage language = UiLanguage::English;

    // The verse's text as copied.
    QString verseText(const VerseLists& lists, qint64 ordinal) const;
    // The verse's reference without its brackets, digits applied: "البقرة 255", "2:255" or
    // "Al-Baqarah 2:255"; `specified` is the specified style's text for it.
    QString reference(const Surah& surah, int verse, const QString& specified) const;
    // `text` with its digits in the chosen script.
    QString withDigits(QString text) const;
};

// The verse pane's text as the copies write it: the pane's own text with the default options
// or without a verse, otherwise rebuilt from the verse lists with the options.
QString copiedVerse(const PaneTexts& panes, const VerseLists& lists, const CopyStyle& style);

// The surah copy's bracketed verse mark, " [255] " by default.
QString surahCopyVerseMark(const CopyStyle& style, qint64 ordinal, const QString& number);

// Every verse's text without vowel marks, in ordinal order, as the verse database keeps it for
// the search; empty when it cannot be read.
QStringList readUnvoweledVerses(const SqliteDatabase& database);
