#pragma once

#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

#include "data/VerseNoteStore.h"

// Bookmarks and notes taken elsewhere and back: JSON that imports again, and CSV for
// spreadsheets (UTF-8 with its byte-order mark, RFC 4180 quoting, one row per note, an
// apostrophe before a field a spreadsheet would run as a formula). Both hold, per note: surah,
// verse, reference, bookmark, note and changed (ISO 8601, UTC).
namespace NoteExchange {

// The verse's reference as the reader reads it; written beside the numbers, never read back.
using ReferenceOf = std::function<QString(int surah, int verse)>;

QByteArray toJson(const std::vector<VerseNote>& notes, const ReferenceOf& reference);
QByteArray toCsv(const std::vector<VerseNote>& notes, const ReferenceOf& reference);

// The notes of a JSON export; none, with *why naming the first fault, for anything else (so an
// import of it changes nothing): also for a note changed more than a day from now, or whose
// text holds half of a UTF-16 pair.
std::optional<std::vector<VerseNote>> fromJson(const QByteArray& json, QString* why);

}  // namespace NoteExchange
