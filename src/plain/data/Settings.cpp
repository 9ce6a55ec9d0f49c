/*
 * Decodes and encodes the bold flag. Parsing in the C locale reads the same in every user locale,
 * and infinities or NaN read as bold.
 */
#include "data/Settings.h"

#include <QLocale>
#include <cmath>

namespace settings {

bool BoldFlag::decode(QStringView stored) {
    bool isNumber = false;
    const double value = QLocale::c().toDouble(stored.trimmed(), &isNumber);
    return !isNumber || !std::isfinite(value) || value == 0;
}

QString BoldFlag::encode(bool bold) {
    return bold ? QStringLiteral("0") : QStringLiteral("1");
}

}  // namespace settings
