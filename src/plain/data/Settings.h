#pragma once

#include <QString>
#include <QStringView>
#include <array>

#include "fonts/FontSubstitutions.h"

// Every setting the program keeps: the settings row's fields (table Lang of the verse database)
// and the per-user store's keys, each with its type and its factory value as stored. Both places
// keep text; a setting's form turns it into its value and back.
namespace settings {

// The text as it is.
struct Text {
    using Type = QString;
    static QString decode(QStringView stored) { return stored.toString(); }
    static QString encode(const QString& value) { return value; }
};

// A pane's bold flag, true for bold. It says bold when it is the number 0 ("0", " -0.0 ") and
// when it is no number at all (the empty text, "x", "5x"); any other number, "0.4" or "1", says
// not bold. Written "0" for bold and "1" otherwise.
struct BoldFlag {
    using Type = bool;
    static bool decode(QStringView stored);
    static QString encode(bool bold);
};

// On only when stored as "1"; written "1" or "0".
struct OnOff {
    using Type = bool;
    static bool decode(QStringView stored) { return stored == u"1"; }
    static QString encode(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
};

// Where a setting is kept and what it holds before anything is stored.
struct Declaration {
    QStringView key;  // the row's field or the store's key
    QStringView factory;
};

template <typename Form>
struct Setting : Declaration {
    typename Form::Type factoryValue() const { return Form::decode(factory); }
};

// The values the language field takes.
inline constexpr QStringView kArabicName = u"عربي";
inline constexpr QStringView kEnglishName = u"English";
inline constexpr QStringView kKurdishName = u"كوردى";

// The settings row: the search word, fonts and sizes of the verse, Arabic, Kurdish and English
// panes, their bold flags, the language and the surah. The factory search word makes a first
// start show a verse, not empty panes.
inline constexpr Setting<Text> kSearchWord{{u"Kalima", u"بسم الله"}};
inline constexpr Setting<Text> kVerseFont{{u"Aia", kVerseFontFamily}};
inline constexpr Setting<Text> kVerseSize{{u"AiaNo", u"20"}};
inline constexpr Setting<Text> kArabicFont{{u"Ara", u"Traditional Arabic"}};
inline constexpr Setting<Text> kArabicSize{{u"AraNo", u"14"}};
inline constexpr Setting<Text> kKurdishFont{{u"Kurd", u"Tahoma-Quvel"}};
inline constexpr Setting<Text> kKurdishSize{{u"KurdNo", u"11"}};
inline constexpr Setting<Text> kEnglishFont{{u"Eng", u"Tahoma"}};
inline constexpr Setting<Text> kEnglishSize{{u"EngNo", u"10"}};
inline constexpr Setting<BoldFlag> kEnglishBold{{u"NO1", u"1"}};
inline constexpr Setting<BoldFlag> kKurdishBold{{u"NO2", u"1"}};
inline constexpr Setting<BoldFlag> kArabicBold{{u"NO3", u"0"}};
inline constexpr Setting<BoldFlag> kVerseBold{{u"NO4", u"0"}};
inline constexpr Setting<Text> kLanguage{{u"Lang", kEnglishName}};
// The surah list's position.
inline constexpr Setting<Text> kSurahPosition{{u"Sura", u"0"}};

// The row's fields in stored order.
inline constexpr auto kRow = std::to_array<Declaration>(
    {kSearchWord, kVerseFont, kVerseSize, kArabicFont, kArabicSize, kKurdishFont, kKurdishSize,
     kEnglishFont, kEnglishSize, kEnglishBold, kKurdishBold, kArabicBold, kVerseBold, kLanguage,
     kSurahPosition});

// The per-user store; an absent key reads as its factory value.
// The surah list's position, the one reading mode returns to.
inline constexpr Setting<Text> kLastSurah{{u"Quran1", {}}};
// The number, in the last surah, of the verse last current in reading mode.
inline constexpr Setting<Text> kLastVerse{{u"Verse", {}}};
// On while the search ignores letter forms and vowels.
inline constexpr Setting<OnOff> kTolerantSearch{{u"TolerantSearch", {}}};
// On while the search also finds words with letters attached before them.
inline constexpr Setting<OnOff> kAttachedLetters{{u"AttachedLetters", {}}};
// On while the search lists the verses holding all the box's words, in any order, best first.
inline constexpr Setting<OnOff> kWordsInAnyOrder{{u"WordsInAnyOrder", {}}};
// What the search box searches: empty for the verses, or the explanation table's name.
inline constexpr Setting<Text> kSearchIn{{u"SearchIn", {}}};
// The match last current, to come back to at the next start: its number among the matches and
// its verse's ordinal ("5 1975"); empty without one.
inline constexpr Setting<Text> kSearchMatch{{u"SearchMatch", {}}};
// Where the search looks: "all" the verses, or only the "surah" or the "juz" of the verse shown.
inline constexpr Setting<Text> kSearchScope{{u"SearchScope", u"all"}};
// How the copies write a verse: with vowel marks, its reference ("specified", "numbers" or
// "names"), the reference's digits ("western" or "arabic"), its brackets ("plain" or "ornate").
inline constexpr Setting<OnOff> kCopyVowels{{u"CopyVowels", u"1"}};
inline constexpr Setting<Text> kCopyReference{{u"CopyReference", u"specified"}};
inline constexpr Setting<Text> kCopyDigits{{u"CopyDigits", u"western"}};
inline constexpr Setting<Text> kCopyBrackets{{u"CopyBrackets", u"plain"}};
// How light the page is: "day", "night" or "sepia"; any other text reads as day.
inline constexpr Setting<Text> kPageTheme{{u"PageTheme", u"day"}};
// The folder of the reader's recordings of single verses (RecitationPlaylist.h); empty for none.
inline constexpr Setting<Text> kRecitationFolder{{u"RecitationFolder", {}}};
// The script the verses are shown and copied in: "simple" or "uthmani"; any other text reads as
// simple.
inline constexpr Setting<Text> kVerseScript{{u"VerseScript", u"simple"}};

}  // namespace settings
