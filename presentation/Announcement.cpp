#include "Announcement.h"

#include <QAccessible>
#include <QWidget>

void announce(QWidget& control, const QString& text) {
    if (control.accessibleDescription() != text) {
        control.setAccessibleDescription(text);
        return;
    }
    QAccessibleEvent again(&control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&again);
}
