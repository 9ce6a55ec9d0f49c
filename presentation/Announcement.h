#pragma once

class QString;
class QWidget;

// Says `text` to a screen reader without moving the focus: it becomes the accessible
// description of `control`, whose change a screen reader speaks while `control` has the focus.
// The same text again is said again. When the focus leaves `control`, its own description
// comes back.
void announce(QWidget& control, const QString& text);
