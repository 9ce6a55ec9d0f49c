#pragma once

class QComboBox;
class QString;
class QWidget;

// Says `text` to a screen reader at once, wherever the focus is in `within`'s window, and
// leaves the focus where it is. The same text again is said again.
void announce(QWidget& within, const QString& text);

// Says the value of `list` as it takes the focus and as the keys change it while it has the
// focus and is closed: a screen reader finds no value in a list that shows one, and ignores what
// Qt tells of its change (its name, on Linux). A list one types into tells its own text and says
// nothing more. Once per list, however often asked.
void announceValues(QComboBox& list);
