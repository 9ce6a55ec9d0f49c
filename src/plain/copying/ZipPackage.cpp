#include "copying/ZipPackage.h"

#include <QDateTime>
#include <QtEndian>
#include <array>

namespace {

constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kDirectoryHeader = 0x02014b50;
constexpr quint32 kDirectoryEnd = 0x06054b50;
constexpr quint16 kVersion = 20;  // 2.0: deflate
constexpr quint16 kStored = 0, kDeflated = 8;

quint32 crc32(const QByteArray& bytes) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> values{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

// Raw deflate data: zlib's stream as qCompress gives it, without qCompress's four bytes of
// length, zlib's two-byte header and its four-byte checksum.
QByteArray deflated(const QByteArray& bytes) {
    const QByteArray stream = qCompress(bytes, 6);
    return stream.mid(6, stream.size() - 10);
}

void put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The time and date fields of an entry, in the old DOS form zip keeps.
std::pair<quint16, quint16> dosTime(const QDateTime& when) {
    const QDate date = when.date();
    const QTime time = when.time();
    return {quint16(time.hour() << 11 | time.minute() << 5 | time.second() / 2),
            quint16((std::max(date.year(), 1980) - 1980) << 9 | date.month() << 5 | date.day())};
}

}  // namespace

void ZipPackage::add(const QString& name, const QByteArray& content, bool deflate) {
    const QByteArray fileName = name.toLatin1();
    const QByteArray data = deflate ? deflated(content) : content;
    const quint32 crc = crc32(content);
    const auto [time, date] = dosTime(QDateTime::currentDateTime());
    const qsizetype offset = entries_.size();
    if (offset + data.size() + fileName.size() + 30 >= qsizetype(0xffffffffu) ||
        content.size() >= qsizetype(0xffffffffu) || count_ == 0xffff) {
        tooLarge_ = true;
        return;
    }
    // The fields the local header and the directory's entry share, from the version needed on.
    QByteArray fields;
    put16(fields, kVersion);
    put16(fields, 0);  // no flags
    put16(fields, deflate ? kDeflated : kStored);
    put16(fields, time);
    put16(fields, date);
    put32(fields, crc);
    put32(fields, quint32(data.size()));
    put32(fields, quint32(content.size()));
    put16(fields, quint16(fileName.size()));
    put16(fields, 0);  // no extra field

    put32(entries_, kLocalHeader);
    entries_ += fields + fileName + data;

    put32(directory_, kDirectoryHeader);
    put16(directory_, kVersion);  // made by
    directory_ += fields;
    put16(directory_, 0);  // no comment
    put16(directory_, 0);  // disk
    put16(directory_, 0);  // internal attributes
    put32(directory_, 0);  // external attributes
    put32(directory_, quint32(offset));
    directory_ += fileName;
    ++count_;
}

QByteArray ZipPackage::archive() const {
    if (tooLarge_ || entries_.size() + directory_.size() >= qsizetype(0xffffffffu))
        return {};
    QByteArray out = entries_ + directory_;
    put32(out, kDirectoryEnd);
    put16(out, 0);  // this disk
    put16(out, 0);  // the directory's disk
    put16(out, count_);
    put16(out, count_);
    put32(out, quint32(directory_.size()));
    put32(out, quint32(entries_.size()));
    put16(out, 0);  // no comment
    return out;
}
