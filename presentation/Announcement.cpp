#include "Announcement.h"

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

Announcer& announcerOf(QWidget& window) {
    if (auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
        return *announcer;
    static const bool heardOfAnnouncers = [] {
        QAccessible::installFactory(announcers);
        return true;
    }();
    Q_UNUSED(heardOfAnnouncers);
    return *new Announcer(window);
}

}  // namespace

void announce(QWidget& within, const QString& text) {
    announcerOf(*within.window()).say(text);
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
        // Not as the focus comes back from the list's own drop-down.
        if (watched == &list_ && event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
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
