/*
 * Drives a store callback from two timers. A single-shot one fires a quarter second after
 * storeSoon() and is skipped while failing. A repeating one-second retry runs only between a
 * failed report and a successful one.
 */
#include "data/StorageHealth.h"

namespace {
constexpr int kSoonMs = 250;
constexpr int kRetryMs = 1000;
}  // namespace

StorageHealth::StorageHealth(std::function<void()> store, QObject* parent) : QObject(parent) {
    soon_.setSingleShot(true);
    soon_.setInterval(kSoonMs);
    retry_.setInterval(kRetryMs);
    connect(&soon_, &QTimer::timeout, this, [this, store] {
        if (!failing_)
            store();
    });
    connect(&retry_, &QTimer::timeout, this, std::move(store));
}

void StorageHealth::storeSoon() {
    if (!failing_ && !soon_.isActive())
        soon_.start();
}

void StorageHealth::report(bool stored, StorageFault fault, const QString& reason) {
    // Only a change of state acts, so repeated failures signal once.
    if (stored == !failing_)
        return;
    failing_ = !stored;
    if (failing_) {
        retry_.start();
        emit storageFailed(fault, reason);
    } else {
        retry_.stop();
        emit storageRecovered();
    }
}
