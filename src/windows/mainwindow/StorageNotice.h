#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include "database/StorageFault.h"

class SettingsRow;
class StorageHealth;

// Tells the user, in the interface language, once per spell of failures and without blocking the
// window, that the file `file` cannot be written (settings) or read (verses) for now, and why;
// closes the message when that works again. `row` gives the interface language.
class StorageNotice : public QObject {
    Q_OBJECT

  public:
    enum class Subject { Settings, Verses };
    StorageNotice(StorageHealth& health, Subject subject, QString file, const SettingsRow& row,
                  QWidget* window);

    // Why the file `file` cannot be used, as the second half of a sentence; `file` is kept left
    // to right in the right-to-left translations.
    static QString cause(StorageFault fault, Subject subject, const QString& file);

    // The message on screen, or null.
    QMessageBox* message() const { return message_; }

  private:
    void show(StorageFault fault, const QString& reason);
    void close();

    Subject subject_;
    QString file_;
    const SettingsRow& row_;
    QWidget* window_;
    QPointer<QMessageBox> message_;
};
