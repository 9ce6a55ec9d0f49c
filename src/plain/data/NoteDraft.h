#pragma once

#include <QString>
#include <optional>

// A note typed in the editor and not yet stored when the program was asked to end (a logout, a
// shutdown, a termination signal), kept until the next start brings it back to the editor. It
// lives in a small file of its own beside the notes file, written whole or not at all: the notes
// file itself is what may refuse the note (locked by another program, write-protected), and a
// damaged one is moved aside at the next start, which would take a draft kept in it along.
struct NoteDraft {
    int surah = 0;
    int verse = 0;
    QString text;

    // The draft's file beside the notes file `notesPath`.
    static QString pathBeside(const QString& notesPath);
    // False, with *why, when the file could not be written.
    bool keep(const QString& notesPath, QString* why) const;
    // The draft kept beside `notesPath`; none when there is none or it names no verse.
    static std::optional<NoteDraft> find(const QString& notesPath);
    static void discard(const QString& notesPath);

    friend bool operator==(const NoteDraft&, const NoteDraft&) = default;
};
