#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "database/StorageFault.h"

class SqliteDatabase;

// A reader's bookmark and note on one verse. `changed` is when either last changed (UTC, to the
// millisecond); it decides which of two copies of a note is the newer.
struct VerseNote {
    int surah = 0;
    int verse = 0;
    bool bookmark = false;
    QString note;
    QDateTime changed;

    // A note without a bookmark or text is no note: it is not kept.
    bool isEmpty() const { return !bookmark && note.isEmpty(); }
    friend bool operator==(const VerseNote&, const VerseNote&) = default;
};

// What opening the notes file met, for the window to tell in the reader's language.
struct NotesFileProblem {
    enum class Kind {
        None,
        MovedAside,  // the file was no notes database: kept as `movedTo`, a new one started
        NotKept,     // no store can be kept there
        ReadOnly,    // the notes can be read, changes cannot be stored
    };
    Kind kind = Kind::None;
    QString path;    // the notes file
    QString detail;  // why, in SQLite's or the file system's words
    QString movedTo;
};

// The reader's bookmarks and notes, in a SQLite file of their own. Every change is written
// through in a transaction of its own, on a file with full synchronous writes, so a program
// killed at any moment keeps every change it had made. A lock another program holds on the file
// is waited out for a few seconds before a change gives up.
class VerseNoteStore {
    Q_DECLARE_TR_FUNCTIONS(VerseNoteStore)

  public:
    // The store in `path`, made when missing. A file that is not a notes database (damaged, or
    // of another schema) is moved aside to `path`.damaged-<time> and a new one made. Empty when
    // no store can be kept there; *problem tells what happened.
    static std::unique_ptr<VerseNoteStore> open(const QString& path, NotesFileProblem* problem);
    ~VerseNoteStore();
    VerseNoteStore(const VerseNoteStore&) = delete;
    VerseNoteStore& operator=(const VerseNoteStore&) = delete;

    const QString& path() const;
    // True when the file was write-protected when it was opened: no change can be stored.
    bool isReadOnly() const;

    // A note's text as read: whole, or its first `length` characters followed by "…" when it
    // is longer, for showing a note of any length at a glance.
    static constexpr int kWholeNote = -1;
    static constexpr int kGlanceLength = 300;  // what a list or a tooltip shows of a note

    std::optional<VerseNote> find(int surah, int verse, int noteLength = kWholeNote) const;
    // Every note on a verse of the Quran, in the order of the verses. Rows that name no verse
    // (written by another tool, by hand or by damage) are left out, and kept in the file as
    // they are; *leftOut counts them.
    std::vector<VerseNote> all(int* leftOut = nullptr, int noteLength = kWholeNote) const;
    // The surah and verse of each note whose whole text holds `text` (the letters A to Z without
    // regard to case): a note is found by what lies past the beginning a list shows of it.
    std::vector<std::pair<int, int>> versesWhoseNoteHolds(const QString& text) const;

    // Each is stored at once, stamped now; false, with *why, when it could not be written (then
    // the store holds what it held before). A note left empty is removed.
    bool setBookmark(int surah, int verse, bool bookmark, QString* why);
    bool setNote(int surah, int verse, const QString& note, QString* why);
    bool remove(int surah, int verse, QString* why);
    // What made the last change fail, for the user.
    StorageFault lastFault() const;

    // Takes each of `notes` whose verse has no note here or an older one; all or nothing. An
    // empty one is passed over, counted neither taken nor kept: it never removes a note.
    struct MergeCount {
        int taken = 0;
        int kept = 0;  // those where this store's note is as new or newer
    };
    std::optional<MergeCount> merge(const std::vector<VerseNote>& notes, QString* why);

  private:
    explicit VerseNoteStore(std::unique_ptr<SqliteDatabase> database);
    bool put(const VerseNote& note, QString* why);
    bool write(const VerseNote& note);

    std::unique_ptr<SqliteDatabase> database_;
};
