#pragma once

#include <QString>
#include <QStringList>

// What the program says when none of the installed `families` writes Arabic, naming the
// packages that bring a font that does; nothing when one does.
QString noArabicFontNotice(const QStringList& families);

// Says it, once at start (after the font substitutions are installed), for the installed
// families.
void tellWhenNoFontWritesArabic();
