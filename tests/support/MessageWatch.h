#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Collects the text of each message box that shows, and closes it, while it lives.
class MessageWatch {
  public:
    MessageWatch() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (box && box->isVisible()) {
                    told_.append(box->text());
                    box->done(0);
                }
            }
        });
        timer_.start();
    }
    const QStringList& told() const { return told_; }

  private:
    QTimer timer_;
    QStringList told_;
};
