#include "Announcement.h"

#include <QAccessibleWidget>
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

#include "Announcement.moc"
