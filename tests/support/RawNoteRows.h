#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

// Writes rows into the notes file at `path` past the store, as another tool or a hand edit
// would: a bookmark and the note "x" on each (surah, verse). False when one could not be written.
bool writeRawNoteRows(const QString& path, std::initializer_list<std::pair<qint64, qint64>> verses);
