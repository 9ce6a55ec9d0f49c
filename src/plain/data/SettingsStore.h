#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include "data/Settings.h"
#include "data/StorageHealth.h"

// The per-user settings store: text values of application "Vediv 3Azez", section "Settings". A
// write reaches the disk soon (see StorageHealth), or at the latest when save() runs or the store
// is destroyed; a store that cannot be written keeps the values and retries them. Needs the
// application object.
class SettingsStore : public QObject {
  public:
    explicit SettingsStore(QObject* parent = nullptr);
    ~SettingsStore() override;

    // The key's value; `absent` when it has none.
    QString read(QStringView key, QStringView absent = {}) const;
    void write(QStringView key, const QString& value);
    template <typename Form>
    typename Form::Type read(const settings::Setting<Form>& setting) const {
        return Form::decode(read(setting.key, setting.factory));
    }
    template <typename Form>
    void write(const settings::Setting<Form>& setting, const typename Form::Type& value) {
        write(setting.key, Form::encode(value));
    }
    // Stores every written value now; false when the store cannot be written.
    bool save();
    // The store's file in the user's configuration folder, in the home from the password
    // database when HOME is not set. Without either the store keeps its values unsaved.
    static QString fileName();
    // Tells when saves start failing and when they succeed again.
    StorageHealth& health() { return health_; }

  private:
    // Written values not yet stored.
    QMap<QString, QString> unsaved_;
    StorageHealth health_{[this] { save(); }};
};
