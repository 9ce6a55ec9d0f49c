/*
 * Sorts characters by bidirectional category and finds, in one pass from the start, the stretches
 * of a paragraph whose strong letters oppose its first strong letter. Each stretch is widened by
 * the neutral characters that touch it. withIsolatedRuns then wraps each stretch in isolate marks.
 */
#include "copying/OppositeRuns.h"

Strong strongness(QChar c) {
    switch (c.direction()) {
        case QChar::DirL:
            return Strong::Left;
        case QChar::DirR:
        case QChar::DirAL:
            return Strong::Right;
        default:
            return Strong::None;
    }
}

namespace {

// Brackets, stops and digits cling to the run they touch; a blank ends them.
bool clings(QChar c) {
    return strongness(c) == Strong::None && !c.isSpace();
}

}  // namespace

QList<OppositeRun> oppositeRuns(QStringView paragraph) {
    QList<OppositeRun> runs;
    Strong own = Strong::None;
    qsizetype i = 0;
    // The paragraph's direction is that of its first strong letter; a paragraph with none has no
    // opposite run.
    for (; i < paragraph.size() && own == Strong::None; ++i)
        own = strongness(paragraph[i]);
    if (own == Strong::None)
        return runs;
    const Strong other = own == Strong::Left ? Strong::Right : Strong::Left;
    qsizetype previousEnd = 0;
    while (i < paragraph.size()) {
        if (strongness(paragraph[i]) != other) {
            ++i;
            continue;
        }
        qsizetype start = i;
        qsizetype end = i + 1;
        // A run reaches over neutrals to its last opposite letter before the next letter of the
        // paragraph's own direction. Take "R (ab.) R" in a right-to-left paragraph, with R a
        // right-to-left letter: the run first covers "ab", then clinging adds "(" before it and
        // ".)" after it, giving start 2 and length 5.
        for (qsizetype j = end; j < paragraph.size(); ++j) {
            const Strong s = strongness(paragraph[j]);
            if (s == own)
                break;
            if (s == other)
                end = j + 1;
        }
        // Widening backwards stops at the previous run's end, so runs never overlap.
        while (start > previousEnd && clings(paragraph[start - 1]))
            --start;
        while (end < paragraph.size() && clings(paragraph[end]))
            ++end;
        runs.append({start, end - start, other == Strong::Right});
        previousEnd = end;
        i = end;
    }
    return runs;
}

QString withIsolatedRuns(QStringView paragraph) {
    QString text;
    text.reserve(paragraph.size());
    qsizetype done = 0;
    for (const OppositeRun& run : oppositeRuns(paragraph)) {
        text += paragraph.mid(done, run.start - done);
        text += run.rightToLeft ? kRightToLeftIsolate : kLeftToRightIsolate;
        text += paragraph.mid(run.start, run.length);
        text += kPopIsolate;
        done = run.start + run.length;
    }
    text += paragraph.mid(done);
    return text;
}
