#pragma once

class QMenuBar;

// Makes a menu heard by its title without the brackets it is set between: Qt names a menu bar's
// item by its caption as written. Every menu item is then heard through this program's own
// account of it, otherwise as Qt's. Takes effect for the items a screen reader meets from now on.
// Each menu of `bar` is named as the keys reach it (F10, Alt, Left, Right): Qt tells a screen
// reader nothing when the bar moves from one menu to the next.
void hearMenuItemsAsSeen(QMenuBar& bar);
