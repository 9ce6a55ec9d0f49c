#pragma once

#include <QtGlobal>

// Verses first to last by their ordinal in the corpus, both included.
struct OrdinalRange {
    qint64 first = 0;
    qint64 last = 0;

    bool operator==(const OrdinalRange&) const = default;
};
