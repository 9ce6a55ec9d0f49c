#pragma once

#include <QStandardPaths>
#include <QString>

// The folder a save dialog opens in for files of `kind`: the user's standard folder for them,
// or the home folder while that one does not exist, since a dialog offers a missing folder's
// name as the name of the file.
QString saveFolder(QStandardPaths::StandardLocation kind);
