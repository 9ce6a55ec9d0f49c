#pragma once

class QObject;
class QString;
class QWidget;

// Writes `text` as the caption of `control`: a menu or frame gets a title, a grid a caption, any
// other control a text. A control's caption is its accessible name too, without the blanks that
// place it and a menu's brackets; a label's caption names the control it stands beside.
void writeCaption(QObject& control, const QString& text);

// What a screen reader says of `control` beyond its caption: a name where `name` is not empty
// (else the caption names it), and what it is for. A list's name reaches a screen reader through
// a label of its own. Write the caption first.
void describe(QWidget& control, const QString& name, const QString& description);

// The control of object name `name` in `window`, not in a window of its own below it; null when
// there is none.
QObject* findControl(const QObject& window, const QString& name);
