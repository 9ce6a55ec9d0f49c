/*
 * Turns a pane's font-list and size-list texts into a font: the named family followed by its
 * substitutes, and a point size kept within 1 to 1000.
 */
#include "presentation/PaneStyleRules.h"

#include "data/DecimalText.h"
#include "fonts/FontSubstitutions.h"

namespace PaneStyleRules {

std::optional<int> pointSize(QStringView sizeText) {
    const qint64 size = DecimalText::roundedValue(sizeText);
    // Far beyond any size list's entries; a font cannot take it.
    constexpr qint64 kLargest = 1000;
    // A size of zero, a negative size or one above 1000 gives none, and the font keeps its size.
    if (size <= 0 || size > kLargest)
        return std::nullopt;
    return int(size);
}

QFont withNameAndSize(QFont font, const QString& fontName, QStringView sizeText) {
    if (!fontName.isEmpty()) {
        QStringList families{fontName};
        // The name is matched without regard to case. The substitutes of every matching entry
        // follow the named family, in table order.
        for (const FontSubstitution& substitution : fontSubstitutions()) {
            if (substitution.family.compare(fontName, Qt::CaseInsensitive) == 0)
                families += substitution.substitutes;
        }
        font.setFamilies(families);
    }
    if (const std::optional<int> size = pointSize(sizeText))
        font.setPointSize(*size);
    return font;
}

}  // namespace PaneStyleRules
