#include "presentation/Announcement.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusEvent>
#include <QWidget>

namespace {

// A notification a screen reader speaks as it appears: its name is what it says. It takes no
// room and no focus, and shows nothing.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget& window) : QWidget(&window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
    }

    void say(const QString& text) {
        // Appearing again is what is heard, also for the same text.
        hide();
        setAccessibleName(text);
        show();
    }
};

QAccessibleInterface* announcers(const QString& className, QObject* object) {
    if (className == QLatin1StringView(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<Announcer*>(object), QAccessible::Notification);
    return nullptr;
}

// Notifications said one after the other take turns, three of them: a screen reader reads a
// notification's text some time after it appeared, and a text said right after it (a value as
// the focus comes back) must leave its text as it was.
constexpr qsizetype kTurns = 3;

Announcer& nextAnnouncer(QWidget& window) {
    static const bool heardOfAnnouncers = [] {
        QAccessible::installFactory(announcers);
        return true;
    }();
    Q_UNUSED(heardOfAnnouncers);
    const QList<Announcer*> turns =
        window.findChildren<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    qsizetype shown = -1;
    for (qsizetype i = 0; i < turns.size(); ++i) {
        if (turns[i]->isVisible())
            shown = i;
    }
    if (shown >= 0)
        turns[shown]->hide();
    if (turns.size() < kTurns)
        return *new Announcer(window);
    return *turns[(shown + 1) % turns.size()];
}

}  // namespace

void announce(QWidget& within, const QString& text) {
    nextAnnouncer(*within.window()).say(text);
}

namespace {

// Says its list's value as the list takes the focus, after the screen reader has named the
// list, and as the keys change it.
class ValueTeller : public QObject {
  public:
    explicit ValueTeller(QComboBox& list) : QObject(&list), list_(list) {
        list.installEventFilter(this);
        connect(&list, &QComboBox::currentIndexChanged, this, [this] {
            if (list_.hasFocus())
                tell();
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Not as the focus comes back from the list's own drop-down or another window.
        const auto comesBack = [event] {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
        };
        if (watched == &list_ && event->type() == QEvent::FocusIn && !comesBack())
            QMetaObject::invokeMethod(this, &ValueTeller::tell, Qt::QueuedConnection);
        return false;
    }

  private:
    void tell() {
        // The open drop-down's items are heard as they are reached.
        if (list_.hasFocus() && !list_.view()->isVisible() && !list_.currentText().isEmpty())
            announce(list_, list_.currentText());
    }

    QComboBox& list_;
};

}  // namespace

void announceValues(QComboBox& list) {
    static constexpr char kTold[] = "announcesValues";
    if (list.isEditable() || list.property(kTold).toBool())
        return;
    list.setProperty(kTold, true);
    new ValueTeller(list);
}

#include "Announcement.moc"
