#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The direction a letter sets for the text around it; none for digits, marks, blanks and
// punctuation.
enum class Strong { None, Left, Right };
Strong strongness(QChar c);

// A stretch of a paragraph written against the paragraph's own direction.
struct OppositeRun {
    qsizetype start = 0;
    qsizetype length = 0;
    bool rightToLeft = false;  // the run's own direction
};

// The stretches of a paragraph written in the other direction than the paragraph's own (that of
// its first strong letter), each with the brackets and punctuation that touch it at either edge.
// Laid out apart, an English explanation inside an Arabic line keeps its brackets and full stop
// on its own side: "(The Most Gracious.)", not "(.The Most Gracious)".
QList<OppositeRun> oppositeRuns(QStringView paragraph);

// `paragraph` with every opposite run isolated by the invisible marks that lay it out apart.
QString withIsolatedRuns(QStringView paragraph);

// The invisible marks that open an isolated run and close it.
inline constexpr QChar kLeftToRightIsolate = QChar(0x2066);
inline constexpr QChar kRightToLeftIsolate = QChar(0x2067);
inline constexpr QChar kPopIsolate = QChar(0x2069);
