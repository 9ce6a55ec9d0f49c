/*
 * Hides each Ornament from screen readers: the first Ornament built installs a factory that
 * answers for every later-met Ornament with an interface giving no text and an invisible state.
 */
#include "presentation/Ornament.h"

#include <QAccessibleWidget>

namespace {

// Nothing to say and nowhere to be found by a screen reader.
class UnheardOrnament : public QAccessibleWidget {
  public:
    explicit UnheardOrnament(QWidget* ornament)
        : QAccessibleWidget(ornament, QAccessible::Graphic) {}

    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* unheardOrnaments(const QString& className, QObject* object) {
    if (className == QLatin1StringView(Ornament::staticMetaObject.className()))
        return new UnheardOrnament(static_cast<Ornament*>(object));
    // Any other class gets Qt's own interface.
    return nullptr;
}

}  // namespace

Ornament::Ornament(QWidget* parent) : QLabel(parent) {
    // The static initialiser runs once, so the factory is installed once however many Ornaments
    // are built.
    static const bool heardOfOrnaments = [] {
        QAccessible::installFactory(unheardOrnaments);
        return true;
    }();
    Q_UNUSED(heardOfOrnaments);
}
