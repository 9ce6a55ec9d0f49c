#pragma once

#include <QString>
#include <vector>

struct SourceText;

// One verse of the Uthmani text as the program keeps it: its text without the basmala the
// source writes before the first verse of a surah, and which of its words each word of the
// clean text is part of (MushafScript.h reads it).
struct UthmaniVerse {
    QString text;
    QString words;
};

// Every verse of `uthmani` aligned word by word with `clean`, in verse order. Throws FileError
// naming the Uthmani file's line of the first verse that does not align.
std::vector<UthmaniVerse> alignUthmani(const SourceText& uthmani, const SourceText& clean);
