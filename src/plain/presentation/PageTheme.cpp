#include "presentation/PageTheme.h"

#include <array>

namespace {

PageTheme themeInForce = PageTheme::Day;

struct ThemeColours {
    PageTheme theme;
    QStringView name;
    PageColours verse;
    PageColours explanation;
    PageColours selection;
};

// Day's panes are olive and teal with white letters and a gold mark, as they have always been;
// Night keeps their hues on a ground dark enough not to glare, Sepia on warm paper.
const std::array<ThemeColours, 3> kThemes = {{
    {PageTheme::Day,
     u"day",
     {QColor(64, 64, 0), QColor(Qt::white), QColor(150, 112, 0)},
     {QColor(0, 64, 64), QColor(Qt::white), QColor(150, 112, 0)},
     {}},
    {PageTheme::Night,
     u"night",
     {QColor(0x24, 0x23, 0x1a), QColor(0xe8, 0xe4, 0xd4), QColor(0x6e, 0x52, 0x00)},
     {QColor(0x1a, 0x24, 0x26), QColor(0xe0, 0xe6, 0xe4), QColor(0x6e, 0x52, 0x00)},
     {QColor(0x2f, 0x5b, 0x8c), QColor(Qt::white), {}}},
    {PageTheme::Sepia,
     u"sepia",
     {QColor(0xef, 0xe2, 0xc2), QColor(0x3b, 0x2a, 0x10), QColor(0xe8, 0xc1, 0x5a)},
     {QColor(0xf7, 0xf0, 0xde), QColor(0x3a, 0x2e, 0x20), QColor(0xe8, 0xc1, 0x5a)},
     {QColor(0x8a, 0x5a, 0x2b), QColor(Qt::white), {}}},
}};

const ThemeColours& colours(PageTheme theme) {
    for (const ThemeColours& entry : kThemes) {
        if (entry.theme == theme)
            return entry;
    }
    return kThemes.front();
}

}  // namespace

namespace PageThemes {

QString storedName(PageTheme theme) {
    return colours(theme).name.toString();
}

PageTheme fromStoredName(QStringView name) {
    for (const ThemeColours& entry : kThemes) {
        if (entry.name == name)
            return entry.theme;
    }
    return PageTheme::Day;
}

PageTheme inForce() {
    return themeInForce;
}

void setInForce(PageTheme theme) {
    themeInForce = theme;
}

PageColours verseColours(PageTheme theme) {
    return colours(theme).verse;
}

PageColours explanationColours(PageTheme theme) {
    return colours(theme).explanation;
}

PageColours selectionColours(PageTheme theme) {
    return colours(theme).selection;
}

}  // namespace PageThemes
