#include "presentation/DialogForm.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

#include "presentation/Announcement.h"

void addNamedRow(QFormLayout* form, const QString& label, QWidget* field) {
    auto* caption = new QLabel(label, field->parentWidget());
    caption->setBuddy(field);
    field->setAccessibleName(QString(label).remove(u':').trimmed());
    form->addRow(caption, field);
    if (auto* list = qobject_cast<QComboBox*>(field))
        announceValues(*list);
}

namespace {

// Widens its dialog as its title changes.
class TitleRoom : public QObject {
  public:
    explicit TitleRoom(QWidget* dialog) : QObject(dialog), dialog_(dialog) {
        dialog->installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::WindowTitleChange)
            fit();
        return false;
    }

  private:
    void fit() {
        // Title bars write in a bold face of their own, often larger than the window's; their
        // buttons and icon take some six lines' height.
        QFont bold = dialog_->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        dialog_->setMinimumWidth(metrics.horizontalAdvance(dialog_->windowTitle()) * 5 / 4 +
                                 6 * metrics.height());
    }

    QWidget* dialog_;
};

}  // namespace

void leaveRoomForTitle(QWidget* dialog) {
    new TitleRoom(dialog);
}
