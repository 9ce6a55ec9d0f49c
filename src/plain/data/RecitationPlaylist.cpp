/*
 * Builds the sequence of verses a recitation plays and finds a verse's sound file in a folder.
 * current() and advance() walk the sequence by one index.
 */
#include "data/RecitationPlaylist.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace recordings {

QString baseName(int surah, int verse) {
    return QStringLiteral("%1%2").arg(surah, 3, 10, QChar(u'0')).arg(verse, 3, 10, QChar(u'0'));
}

std::optional<QString> find(const QString& folder, int surah, int verse) {
    const QDir dir(folder);
    const QString base = baseName(surah, verse);
    for (const QString& extension : kExtensions) {
        // Each extension is tried in kExtensions order, lowercase before uppercase, and the first
        // file that exists wins.
        for (const QString& spelled : {extension, extension.toUpper()}) {
            const QString path = dir.filePath(base + u'.' + spelled);
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return std::nullopt;
}

}  // namespace recordings

RecitationPlaylist::RecitationPlaylist(OrdinalRange range, int times) {
    // Range 5..6 with times 2 gives 5, 6, 5, 6, and times 0 gives 5, 6.
    for (int round = 0; round < std::max(times, 1); ++round) {
        for (qint64 verse = range.first; verse <= range.last; ++verse)
            order_.push_back(verse);
    }
}

std::optional<qint64> RecitationPlaylist::current() const {
    if (at_ >= order_.size())
        return std::nullopt;
    return order_[at_];
}

bool RecitationPlaylist::advance() {
    if (at_ < order_.size())
        ++at_;
    return at_ < order_.size();
}
