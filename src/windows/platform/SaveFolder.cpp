/*
 * Falls back to the home folder when the standard writable location is not an existing directory.
 */
#include "platform/SaveFolder.h"

#include <QDir>
#include <QFileInfo>

QString saveFolder(QStandardPaths::StandardLocation kind) {
    const QString folder = QStandardPaths::writableLocation(kind);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}
