/*
 * Writes a caption into the first of a control's title, caption or text properties that it
 * declares, and names the captioned widget after it for accessibility. Also sets accessible names
 * and descriptions, and finds a named control inside a window without entering other windows.
 */
#include "CaptionWriter.h"

#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace {

void write(QObject& control, const QString& text) {
    // The order settles ties: an object that declares both title and text gets its title set. One
    // that declares none of the three is left unchanged.
    for (const char* property : {"title", "caption", "text"}) {
        if (control.metaObject()->indexOfProperty(property) >= 0) {
            control.setProperty(property, text);
            return;
        }
    }
}

void nameAfterCaption(QObject& control, const QString& text) {
    auto* widget = qobject_cast<QWidget*>(&control);
    // A label with a buddy gives the name to its buddy; a label without one names itself. A
    // non-widget gets no name.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
        widget = label->buddy();
    if (widget)
        widget->setAccessibleName(text.simplified());
}

}  // namespace

void writeCaption(QObject& control, const QString& text) {
    write(control, text);
    nameAfterCaption(control, text);
}

void describe(QWidget& control, const QString& name, const QString& description) {
    if (!name.isEmpty())
        control.setAccessibleName(name);
    // The description is always written, so an empty one replaces any earlier description.
    control.setAccessibleDescription(description);
}

QObject* findControl(const QObject& window, const QString& name) {
    // The search is depth-first in child order and the first match wins. The window itself is
    // never tested, and a child window other than a menu is skipped with everything it holds.
    for (QObject* child : window.children()) {
        // Menus are windows too, but they belong to the window whose menu bar holds them.
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget))
            continue;
        if (child->objectName() == name)
            return child;
        if (QObject* found = findControl(*child, name))
            return found;
    }
    return nullptr;
}
