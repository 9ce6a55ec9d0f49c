/*
 * Reads numbers kept as text without Qt's parsers. leadingDigits accumulates an integer from the
 * leading digits alone; roundedValue also takes blanks, a sign and a fraction into a double before
 * rounding. Both clamp their result to plus or minus kSaturated.
 */
#include "data/DecimalText.h"

#include <cmath>
#include <limits>

namespace {
// Small enough that kSaturated * 10 + 9 still fits in qint64, so the accumulation below can never
// overflow.
constexpr qint64 kSaturated = std::numeric_limits<qint64>::max() / 10 - 9;
}

namespace DecimalText {

qint64 leadingDigits(QStringView text) {
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        // "42a" gives 4, then 42, and stops at the letter; once the value reaches kSaturated, min
        // keeps it there.
        value = std::min(kSaturated, value * 10 + (c.unicode() - u'0'));
    }
    return value;
}

qint64 roundedValue(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            sign = -1;
        ++i;
    }
    double value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    if (i < text.size() && text[i] == u'.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, scale /= 10)
            value += (text[i].unicode() - u'0') * scale;
    }
    // " -2.5x" reads 2.5 with sign -1 and rounds to -2; "3.5" rounds to 4.
    const double rounded = std::nearbyint(sign * value);  // the default mode rounds half to even
    if (rounded >= double(kSaturated))
        return kSaturated;
    if (rounded <= -double(kSaturated))
        return -kSaturated;
    return qint64(rounded);
}

}  // namespace DecimalText
