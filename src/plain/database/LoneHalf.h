#pragma once

#include <QStringView>

// Where `text`, from `from` on, holds half of a UTF-16 pair without its other half; -1 when
// nowhere. Such a half is no character: SQLite would read a first half and the letter after it
// as one character.
inline qsizetype loneHalfAt(QStringView text, qsizetype from = 0) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return i;
    }
    return -1;
}
