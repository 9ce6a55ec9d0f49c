#include "presentation/MenuItemAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "presentation/WidgetPartAccessible.h"

namespace {

// The menu or menu bar that shows `action`; none for an action no menu shows.
QWidget* shownIn(const QAction& action) {
    for (QObject* holder : action.associatedObjects()) {
        if (qobject_cast<QMenuBar*>(holder) || qobject_cast<QMenu*>(holder))
            return static_cast<QWidget*>(holder);
    }
    return nullptr;
}

class MenuItemAccessible : public WidgetPartAccessible, public QAccessibleActionInterface {
  public:
    MenuItemAccessible(QAction* action, QWidget* owner)
        : WidgetPartAccessible(owner), action_(action) {}

    bool isValid() const override { return action_ && owner_; }
    QObject* object() const override { return action_; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu()
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // A menu is named without the brackets of its title (see writeCaption).
            if (action_->menu() && !action_->menu()->accessibleName().isEmpty())
                return action_->menu()->accessibleName();
            return QString(action_->text()).remove(u'&').simplified();
        }
        if (t == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }

    QRect rect() const override {
        QRect at;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            at = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(owner_))
            at = menu->actionGeometry(action_);
        return at.translated(owner_->mapToGlobal(QPoint(0, 0)));
    }

    // Only these two roles let the menu count the item among its children.
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!owner_->isVisible() || !action_->isVisible())
            state.invisible = true;
        QAction* active = nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            active = bar->activeAction();
        else if (auto* menu = qobject_cast<QMenu*>(owner_))
            active = menu->activeAction();
        state.focused = active == action_;
        state.focusable = true;
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        state.hasPopup = action_->menu() != nullptr;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override {
        if (action_->isSeparator() || !action_->isEnabled())
            return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_->isEnabled())
            return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            if (auto* bar = qobject_cast<QMenuBar*>(owner_))
                bar->setActiveAction(action_);
            else if (auto* menu = qobject_cast<QMenu*>(owner_))
                menu->setActiveAction(action_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QAction> action_;
};

// Tells a screen reader that `item` has the focus.
void tellFocus(QAction* item) {
    if (!item || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(item)) {
        QAccessibleEvent focus(heard, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// Names each menu of a menu bar as the keys reach it. Qt tells nothing when the bar moves on to
// the next menu, and as the menu left closes, the window takes the keyboard back: its focused
// control claims the focus again, over the open menu. The menu reached is then named once more,
// as F10 leaves it, with no item chosen yet: Down chooses its first.
class MenuBarTeller : public QObject {
  public:
    explicit MenuBarTeller(QMenuBar& bar) : QObject(&bar), bar_(bar) {
        connect(&bar, &QMenuBar::hovered, this, [this](QAction* reached) {
            if (bar_.activeAction() == reached)
                tellFocus(reached);
        });
        connect(qApp, &QGuiApplication::focusObjectChanged, this, [this] {
            QMetaObject::invokeMethod(this, &MenuBarTeller::tellOpenMenu, Qt::QueuedConnection);
        });
    }

  private:
    void tellOpenMenu() {
        if (!QAccessible::isActive())
            return;
        QAction* reached = bar_.activeAction();
        QMenu* open = reached ? reached->menu() : nullptr;
        // Not while one of its submenus is open.
        if (!open || !open->isVisible() || QApplication::activePopupWidget() != open)
            return;
        open->setActiveAction(nullptr);
        tellFocus(reached);
    }

    QMenuBar& bar_;
};

QAccessibleInterface* menuItems(const QString& className, QObject* object) {
    if (className != QLatin1StringView("QAction"))
        return nullptr;
    auto* action = static_cast<QAction*>(object);
    QWidget* owner = shownIn(*action);
    return owner ? new MenuItemAccessible(action, owner) : nullptr;
}

}  // namespace

void hearMenuItemsAsSeen(QMenuBar& bar) {
    static const bool installed = [] {
        QAccessible::installFactory(menuItems);
        return true;
    }();
    Q_UNUSED(installed);
    new MenuBarTeller(bar);
}
