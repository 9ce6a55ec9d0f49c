#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

// What a screen reader hears of a part of a widget that is no widget itself (a menu's item, a
// grid's cell): it belongs to the widget's window and interface, and has no relations, no focus
// and no part at a point of its own.
class WidgetPartAccessible : public QAccessibleInterface {
  public:
    explicit WidgetPartAccessible(QWidget* owner) : owner_(owner) {}

    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    QPointer<QWidget> owner_;
};
