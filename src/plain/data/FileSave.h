#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// How every file the program saves for the reader is written: whole or not at all. The file is
// written beside `path` under another name and put in place only once every write, the flush
// and the sync to the disk succeeded; on any fault, or when `write` stops, that file is removed
// and an earlier file at `path` stays as it was.
namespace FileSave {

// Writes into the device it is given; false to stop (cancelled, or it could not make its
// content).
using Writer = std::function<bool(QIODevice& file)>;

// False when the file was not saved, with *why in the interface language (a full disk, a
// write-protected folder, …).
bool save(const QString& path, const Writer& write, QString* why);
bool save(const QString& path, const QByteArray& bytes, QString* why);

}  // namespace FileSave
