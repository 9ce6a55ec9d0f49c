#pragma once

#include <QList>
#include <QStringView>

#include "engine/MatchedWords.h"

// The words of `other` that a reader of `verse` would not meet in the same order there: the
// words `other` holds beyond one longest sequence of words the two share in order, read with
// the vowels and letter forms folded. Pause marks standing alone are no words.
QList<TextSpan> differingWords(QStringView verse, QStringView other);
