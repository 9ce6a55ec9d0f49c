#pragma once

// Makes a record grid heard as Qt hears a table - its column headers, rows, cells and selection
// - except that its current cell claims the keyboard focus only while the grid holds it: Qt's
// own cell claims it whenever it is current, so a screen reader would follow the grid while the
// user types in the search box. Takes effect for the grids a screen reader meets from now on.
void hearGridsAsFocused();

class QAbstractItemView;

// Makes `view` tell a screen reader its current cell each time it takes the keyboard focus, as it
// does when the current cell moves: a screen reader hears the row the keys will move from, not
// only the table and its size.
void sayCurrentCellOnFocus(QAbstractItemView* view);
