#pragma once

#include "corpus/VerseLists.h"

// The verse lists as the build ships them, read once; the test cannot go on without them.
const VerseLists& factoryVerseLists();
// The verses without vowel marks as the shipped verse database keeps them, read once.
const QStringList& factoryUnvoweledVerses();
