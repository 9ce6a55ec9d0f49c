#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "data/Settings.h"
#include "data/StorageHealth.h"
#include "database/SqliteDatabase.h"

// The single row of table Lang: the stored search word, pane styles, language and surah.
// Every write that returns true is in the file itself (a rollback journal, kept
// between writes, with full synchronisation),
// so a kill right after, or a copy of the file alone, loses nothing. A write the file refuses
// (read-only, locked by another program, moved away) is kept and retried every second and by
// flush(), never waiting on the lock, until it succeeds; nothing is silently dropped.
class SettingsRow : public QObject {
    Q_OBJECT

  public:
    explicit SettingsRow(std::shared_ptr<SqliteDatabase> database, QObject* parent = nullptr);

    // Reads the first row; a table without one gets the factory row. False (with *why) when
    // the table is missing or no row can be read or added.
    bool load(QString* why = nullptr);

    const QStringList& fieldNames() const { return fieldNames_; }
    // The field's value; empty for NULL or an unknown field.
    QString value(QStringView field) const;
    template <typename Form>
    typename Form::Type read(const settings::Setting<Form>& setting) const {
        return Form::decode(value(setting.key));
    }
    // Sets the field and stores every pending value. False when the file refused it; the
    // value is kept (value() returns it) and stored by the retry or flush(). While writes fail
    // a write only joins the pending values, so a locked file costs nothing per change.
    bool write(QStringView field, const QString& value);
    template <typename Form>
    bool write(const settings::Setting<Form>& setting, const typename Form::Type& value) {
        return write(setting.key, Form::encode(value));
    }
    // Sets the field at once and stores it soon (see StorageHealth), together with whatever
    // else changed meanwhile: for a value that changes with every keystroke, whose disk sync
    // would otherwise hold up each one. flush() stores it too.
    void writeSoon(QStringView field, const QString& value);
    template <typename Form>
    void writeSoon(const settings::Setting<Form>& setting, const typename Form::Type& value) {
        writeSoon(setting.key, Form::encode(value));
    }
    bool hasWriteScheduled() const { return health_.hasStoreScheduled(); }
    bool flush();
    bool hasPendingWrites() const { return !pending_.empty(); }
    // Tells when writes start failing and when they succeed again.
    StorageHealth& health() { return health_; }

  private:
    QString storedFieldName(QStringView field) const;
    // Sets the field and adds it to the pending values; false for an unknown field.
    bool hold(QStringView field, const QString& value);
    // Finds the table and its first row, adding the factory row to a table without one.
    bool locateRow(QString* why);
    bool insertFactoryRow(QString* why);
    bool prepareForWriting(QString* why);
    bool storePending(QString* why);
    // Sets *why and the fault from the connection's last error; false.
    bool failWithLastError(QString* why);
    bool abandon(QString* why);

    std::shared_ptr<SqliteDatabase> database_;
    QString table_;
    QStringList fieldNames_;
    qint64 rowId_ = -1;
    std::map<QString, QString> values_;
    std::map<QString, QString> pending_;
    bool journalReady_ = false;
    StorageFault fault_ = StorageFault::Other;  // of the store that failed last
    StorageHealth health_{[this] { flush(); }};
};
