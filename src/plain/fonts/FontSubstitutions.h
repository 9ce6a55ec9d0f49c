#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// The family the verses are written for: the verse pane's factory font, the copy window's and
// the splash picture's title font.
inline constexpr QStringView kVerseFontFamily = u"Traditional Arabic-Q";
// The family the Uthmani script is written in: made for it, with every mark it writes (Debian's
// fonts-hosny-amiri).
inline constexpr QStringView kMushafFontFamily = u"Amiri Quran";

// A font name the program uses and the installed families that stand in for it, best first.
struct FontSubstitution {
    QString family;
    QStringList substitutes;
};

// Every font name of the program with its stand-ins: Arabic names get Arabic fonts, the
// Kurdish names fonts that carry the Sorani letters, Latin names a Latin font followed by an
// Arabic one so that Arabic text in a Latin-named font still renders.
const std::vector<FontSubstitution>& fontSubstitutions();

// Registers the table with QFont; call once after the application object exists.
void installFontSubstitutions();

// Whether one of `families` writes Arabic: a family of the Arabic writing system with the
// letters of "الله". Without one, every Arabic text shows as boxes.
bool anyWritesArabic(const QStringList& families);
