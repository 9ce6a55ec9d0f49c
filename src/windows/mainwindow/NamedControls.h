#pragma once

#include <QAction>
#include <QMenu>
#include <QPushButton>

// The main window's controls are made with the names tests and the accessibility code find
// them by, at their designed place.

template <typename Widget>
Widget* namedControl(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

inline QPushButton* namedButton(QWidget* parent, const QString& name, const QString& caption,
                                const QRect& geometry) {
    auto* push = namedControl<QPushButton>(parent, name, geometry);
    push->setText(caption);
    return push;
}

inline QAction* namedItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}
