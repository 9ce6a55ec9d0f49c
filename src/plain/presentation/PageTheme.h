#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

// How light the page is: Day is the program's own look, Night a dark page for reading in the
// dark, Sepia a warm paper. The windows' skins and the panes follow the theme in force.
enum class PageTheme { Day, Night, Sepia };

// The colours a pane is painted in: its ground, its letters and the ground of a search match's
// words. The letters stand out from both grounds at 4.5:1 or more.
struct PageColours {
    QColor background;
    QColor text;
    QColor mark;
};

namespace PageThemes {

// The name the settings store keeps; any other stored text reads as Day.
QString storedName(PageTheme theme);
PageTheme fromStoredName(QStringView name);

// The theme every window is drawn in from now on (Day until set).
PageTheme inForce();
void setInForce(PageTheme theme);

// The verse pane's colours, and those of the three explanation panes.
PageColours verseColours(PageTheme theme);
PageColours explanationColours(PageTheme theme);
// The ground and letters of a selection in a pane; invalid colours for Day, whose panes keep
// the system's selection.
PageColours selectionColours(PageTheme theme);

}  // namespace PageThemes

// The verse pane's colours in the theme in force: what a painting of a verse uses to look like
// the page.
inline PageColours currentPageColours() {
    return PageThemes::verseColours(PageThemes::inForce());
}
