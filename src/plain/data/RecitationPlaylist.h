#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "search/OrdinalRange.h"

// A reader's recordings of single verses, named as recitation collections name them: the
// surah's and the verse's number in three digits each and a sound file's extension,
// "002255.mp3" for Al-Baqarah 255.
namespace recordings {

inline const QStringList kExtensions = {QStringLiteral("mp3"), QStringLiteral("ogg"),
                                        QStringLiteral("opus"), QStringLiteral("wav")};

// "002255" for surah 2, verse 255.
QString baseName(int surah, int verse);
// The recording of the verse in `folder`, of any of the extensions in either case; none when
// the folder holds none.
std::optional<QString> find(const QString& folder, int surah, int verse);

}  // namespace recordings

// The verses to recite in turn: a range of verses (or one verse), the whole range repeated.
class RecitationPlaylist {
  public:
    RecitationPlaylist() = default;
    // `range` `times` times over (at least once).
    RecitationPlaylist(OrdinalRange range, int times);

    // The verse due, none once all were recited.
    std::optional<qint64> current() const;
    // On to the next verse; false at the end.
    bool advance();
    // The place of the verse due among all, from 1, and how many there are.
    qsizetype position() const { return qsizetype(at_) + 1; }
    qsizetype size() const { return qsizetype(order_.size()); }

  private:
    std::vector<qint64> order_;
    std::size_t at_ = 0;
};
