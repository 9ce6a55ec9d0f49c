#pragma once

class QFormLayout;
class QString;
class QWidget;

// A row of `form`: `label` beside `field`, and the field's name to a screen reader (the label
// without its colon).
void addNamedRow(QFormLayout* form, const QString& label, QWidget* field);

// Makes `dialog` at least wide enough for a window manager's title bar to show its whole title,
// beside the bar's buttons; again after each change of the title.
void leaveRoomForTitle(QWidget* dialog);
