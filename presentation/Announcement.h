#pragma once

class QString;
class QWidget;

// Says `text` to a screen reader at once, wherever the focus is in `within`'s window, and
// leaves the focus where it is. The same text again is said again.
void announce(QWidget& within, const QString& text);
