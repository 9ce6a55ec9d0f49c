#include "data/SettingsStore.h"

#include <pwd.h>
#include <unistd.h>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kApplication = QStringLiteral("Vediv 3Azez");

QString path(QStringView key) {
    return QStringLiteral("Settings/").append(key);
}

// Without HOME the store would land in a folder at the filesystem root; the password database
// names the user's home instead. False when neither names one.
bool settleHomeFolder() {
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return true;
    const passwd* user = getpwuid(getuid());
    if (!user || !user->pw_dir || user->pw_dir[0] != '/')
        return false;
    qputenv("HOME", user->pw_dir);
    return true;
}

// A configuration folder of the user's own, named by XDG_CONFIG_HOME or found in the home.
bool hasConfigFolder() {
    return QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")) || settleHomeFolder();
}

// The store object keeps the first error it met for good, so every save asks a new one.
QString storeValues(const QMap<QString, QString>& values) {
    if (!hasConfigFolder())
        return QStringLiteral("%1 is not written: HOME is not set and the user has no home folder")
            .arg(SettingsStore::fileName());
    QSettings settings(SettingsStore::fileName(), QSettings::IniFormat);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        settings.setValue(path(value.key()), value.value());
    settings.sync();
    // A format error means the file read was garbage; the save wrote over it all the same.
    if (settings.status() == QSettings::AccessError)
        return QStringLiteral("%1 cannot be written").arg(settings.fileName());
    return {};
}

}  // namespace

SettingsStore::SettingsStore(QObject* parent) : QObject(parent) {}

SettingsStore::~SettingsStore() {
    save();
}

QString SettingsStore::read(QStringView key, QStringView absent) const {
    if (auto value = unsaved_.constFind(key.toString()); value != unsaved_.cend())
        return *value;
    return QSettings(fileName(), QSettings::IniFormat)
        .value(path(key), absent.toString())
        .toString();
}

void SettingsStore::write(QStringView key, const QString& value) {
    unsaved_[key.toString()] = value;
    // A save flushes to disk, which must not hold up the surah the reader just chose; one save
    // also covers a reader stepping through the surah list. Saves go through a temporary file
    // and a rename, so a kill never leaves half a file.
    health_.storeSoon();
}

bool SettingsStore::save() {
    if (unsaved_.isEmpty())
        return true;
    const QString fault = storeValues(unsaved_);
    if (fault.isEmpty())
        unsaved_.clear();
    health_.report(fault.isEmpty(), StorageFault::Other, fault);
    return fault.isEmpty();
}

QString SettingsStore::fileName() {
    settleHomeFolder();  // the folder comes from HOME
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           kApplication + u'/' + kApplication + QStringLiteral(".conf");
}
