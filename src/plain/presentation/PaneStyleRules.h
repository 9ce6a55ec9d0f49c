#pragma once

#include <QFont>
#include <QString>
#include <QStringView>
#include <optional>

// How a pane's style controls turn into its font.
namespace PaneStyleRules {

// The point size a size list's text names; none when the text is no positive number.
std::optional<int> pointSize(QStringView sizeText);

// `font` with the family named in a font list and the size named in a size list. The named
// family comes first, followed by the installed fonts that stand in for it, so that a name of
// a font the system lacks still renders its script. An empty name keeps the family, a size
// text that is no number the size.
QFont withNameAndSize(QFont font, const QString& fontName, QStringView sizeText);

}  // namespace PaneStyleRules
