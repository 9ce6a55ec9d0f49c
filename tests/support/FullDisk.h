#pragma once

#include <sys/mount.h>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

// A small file system of its own over `folder`, to be filled up so that every write onto it
// fails as on a full disk. Mounting it needs root, as the tests run in the CI.
class FullDisk {
  public:
    explicit FullDisk(const QString& folder) : folder_(folder.toLocal8Bit()) {
        QDir().mkpath(folder);
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=256k") == 0;
        if (!mounted_)
            why_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~FullDisk() {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    const QString& why() const { return why_; }
    // Makes the file system read-only: a write to it fails even for root.
    bool writeProtect() {
        return ::mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Writes a file that takes up whatever room is left.
    bool fill() {
        QFile filler(QString::fromLocal8Bit(folder_) + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        filler.close();
        return QStorageInfo(QString::fromLocal8Bit(folder_)).bytesAvailable() == 0;
    }

  private:
    QByteArray folder_;
    bool mounted_ = false;
    QString why_;
};
