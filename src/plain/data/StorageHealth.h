#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "database/StorageFault.h"

// When a settings store stores its held writes, and whether it can. A change is stored a quarter
// of a second after the first change of a run, so a run of changes costs one disk sync and none
// waits for one; later changes do not put that store off. It tells once when stores start
// failing and once when they work again, and meanwhile retries them every second, so that they
// are saved soon after the file is free again. A record source's reads use the same tells and
// retries, without the stores soon.
class StorageHealth : public QObject {
    Q_OBJECT

  public:
    explicit StorageHealth(std::function<void()> store, QObject* parent = nullptr);

    // Schedules a store, unless one is scheduled or the retry will do it.
    void storeSoon();
    bool hasStoreScheduled() const { return soon_.isActive(); }
    bool isFailing() const { return failing_; }
    // The outcome of an attempt to store the held writes; `fault` and `reason` tell why one
    // failed.
    void report(bool stored, StorageFault fault = StorageFault::Other,
                const QString& reason = QString());

  signals:
    void storageFailed(StorageFault fault, const QString& reason);
    void storageRecovered();

  private:
    bool failing_ = false;
    QTimer soon_;
    QTimer retry_;
};
