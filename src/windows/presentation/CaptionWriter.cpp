#include "presentation/CaptionWriter.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QWidget>

#include "presentation/Announcement.h"

using namespace Qt::StringLiterals;

namespace {

void write(QObject& control, const QString& text) {
    for (const char* property : {"title", "caption", "text"}) {
        if (control.metaObject()->indexOfProperty(property) >= 0) {
            control.setProperty(property, text);
            return;
        }
    }
}

void nameAfterCaption(QObject& control, const QString& text) {
    auto* widget = qobject_cast<QWidget*>(&control);
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
        widget = label->buddy();
    if (!widget)
        return;
    // A menu's title is set between angle brackets, which a screen reader would read out.
    QString name = text;
    if (qobject_cast<QMenu*>(widget))
        name.remove(u'<').remove(u'>');
    widget->setAccessibleName(name.simplified());
}

// Qt's accessibility on Linux names a list by its value and takes its purpose from the label
// beside it that it is labelled by: an unseen label of its own carries the name.
void nameThroughLabel(QComboBox& list, const QString& name) {
    QWidget* beside = list.parentWidget();
    const QString labelName = list.objectName() + u"Name"_s;
    auto* label = beside->findChild<QLabel*>(labelName, Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(beside);
        label->setObjectName(labelName);
        label->setGeometry(0, 0, 0, 0);
        label->setBuddy(&list);
        // Shown, as a screen reader may pass over a hidden label; it has no room to be seen.
        label->show();
    }
    label->setText(name);
}

// The parts a screen reader meets inside a control, named after it: a list's drop-down and the
// field one can type into, a text's or a grid's scroll bars.
void nameParts(QWidget& control, const QString& name) {
    if (auto* list = qobject_cast<QComboBox*>(&control)) {
        list->view()->setAccessibleName(name);
        if (list->lineEdit())
            list->lineEdit()->setAccessibleName(name);
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&control)) {
        area->verticalScrollBar()->setAccessibleName(
            QCoreApplication::translate("CaptionWriter", "%1, up and down").arg(name));
        area->horizontalScrollBar()->setAccessibleName(
            QCoreApplication::translate("CaptionWriter", "%1, sideways").arg(name));
    }
}

}  // namespace

void writeCaption(QObject& control, const QString& text) {
    write(control, text);
    nameAfterCaption(control, text);
}

void describe(QWidget& control, const QString& name, const QString& description) {
    if (!name.isEmpty()) {
        control.setAccessibleName(name);
        if (auto* list = qobject_cast<QComboBox*>(&control)) {
            nameThroughLabel(*list, name);
            announceValues(*list);
        }
        nameParts(control, name);
    }
    control.setAccessibleDescription(description);
}

QObject* findControl(const QObject& window, const QString& name) {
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
