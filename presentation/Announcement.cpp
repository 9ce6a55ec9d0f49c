#include "Announcement.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace {

// What a control told a screen reader last, in place of the description of what the control is
// for; the focus leaving it puts that back, so that whoever comes back to it hears it again.
class Said : public QObject {
  public:
    explicit Said(QWidget& control) : QObject(&control), control_(control) {
        control.installEventFilter(this);
    }

    void say(const QString& text) {
        const QString description = control_.accessibleDescription();
        if (description == text) {
            QAccessibleEvent again(&control_, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&again);
            return;
        }
        // Not what was said last: the control was described anew, for a language switch.
        if (description != said_)
            help_ = description;
        said_ = text;
        control_.setAccessibleDescription(text);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && !said_.isEmpty() &&
            control_.accessibleDescription() == said_) {
            said_.clear();
            control_.setAccessibleDescription(help_);
        }
        return false;
    }

  private:
    QWidget& control_;
    QString help_;
    QString said_;
};

Said& saidBy(QWidget& control) {
    for (QObject* child : control.children()) {
        if (auto* said = dynamic_cast<Said*>(child))
            return *said;
    }
    return *new Said(control);
}

}  // namespace

void announce(QWidget& control, const QString& text) {
    saidBy(control).say(text);
}
