/*
 * Joins the verse and explanation panes for each copy command. The second overload only swaps in
 * the styled verse and then reuses the first.
 */
#include "copying/VerseCopy.h"

#include "copying/CopyOptions.h"
#include "corpus/PaneTexts.h"

namespace {

QString explanation(const QString& pane) {
    // The padding leaves two spaces between joined explanations, as in ")  (".
    return QStringLiteral(" (") + pane + QStringLiteral(") ");
}

}  // namespace

QString verseCopyText(VerseCopy command, const PaneTexts& panes) {
    switch (command) {
        case VerseCopy::Verse:
            return panes.verse;
        case VerseCopy::VerseArabic:
            return panes.verse + explanation(panes.arabic);
        case VerseCopy::VerseKurdish:
            return panes.verse + explanation(panes.kurdish);
        case VerseCopy::VerseEnglish:
            return panes.verse + explanation(panes.english);
        case VerseCopy::VerseAll:
            return panes.verse + explanation(panes.arabic) + explanation(panes.kurdish) +
                   explanation(panes.english);
        case VerseCopy::ArabicOnly:
            return explanation(panes.arabic);
        case VerseCopy::KurdishOnly:
            return explanation(panes.kurdish);
        case VerseCopy::EnglishOnly:
            return explanation(panes.english);
    }
    // Reached only for a value outside the named commands; it gives an empty text.
    return {};
}

QString verseCopyText(VerseCopy command, const PaneTexts& panes, const VerseLists& lists,
                      const CopyStyle& style) {
    // The copy leaves the caller's panes unchanged; only its verse is replaced.
    PaneTexts copied = panes;
    copied.verse = copiedVerse(panes, lists, style);
    return verseCopyText(command, copied);
}
