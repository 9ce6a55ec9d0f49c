/*
 * Builds the four pane strings for one verse from the loaded lists, so that every display and copy
 * shows the same text.
 */
#include "corpus/PaneTexts.h"

#include "corpus/VerseLists.h"

using namespace Qt::StringLiterals;

PaneTexts PaneTexts::forVerse(const VerseLists& lists, qint64 ordinal, const QString& reference,
                              const QString& surahName, const QString& verseNumber) {
    PaneTexts texts;
    // ordinal stays 0 unless the verse list holds this verse. An ordinal outside the list still
    // yields strings, with empty entries.
    if (ordinal >= 1 && ordinal <= lists.List1.size())
        texts.ordinal = ordinal;
    texts.verse = kVerseOpening.toString() + VerseLists::entry(lists.List1, ordinal) + u" ) "_s +
                  reference + u"] \u0640"_s;
    texts.arabic = VerseLists::entry(lists.arabic(), ordinal) + u' ';
    texts.kurdish = VerseLists::entry(lists.kurdish(), ordinal);
    texts.english = u'[' + VerseLists::entry(lists.english(), ordinal) + u"]  "_s + surahName +
                    u" ("_s + verseNumber + u')';
    return texts;
}
