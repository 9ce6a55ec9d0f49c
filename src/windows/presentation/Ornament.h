#pragma once

#include <QLabel>

// A label that only decorates: screen readers pass it by, as a reader's eye does.
class Ornament : public QLabel {
    Q_OBJECT

  public:
    explicit Ornament(QWidget* parent = nullptr);
};
