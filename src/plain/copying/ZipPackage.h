#pragma once

#include <QByteArray>
#include <QString>

// A zip archive made in memory, its entries in the order added, as an ODF package needs:
// each entry stored as it is or deflated, no folders, no 64-bit extension.
class ZipPackage {
  public:
    // `name` in ASCII, as the package's own files are named.
    void add(const QString& name, const QByteArray& content, bool deflate);
    // The whole archive; empty when it is too large for a zip without the 64-bit extension.
    QByteArray archive() const;

  private:
    QByteArray entries_;
    QByteArray directory_;
    quint16 count_ = 0;
    bool tooLarge_ = false;
};
