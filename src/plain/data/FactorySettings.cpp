/*
 * Derives the factory settings row from settings::kRow. Keys and factory values are each collected
 * once into lists in declaration order, so an index found in columns() picks the matching entry of
 * values().
 */
#include "data/FactorySettings.h"

#include "data/Settings.h"
#include "database/SqliteDatabase.h"

namespace FactorySettings {
namespace {

QStringList every(QStringView settings::Declaration::*part) {
    QStringList texts;
    for (const settings::Declaration& setting : settings::kRow)
        texts.append((setting.*part).toString());
    return texts;
}

}  // namespace

const QStringList& columns() {
    static const QStringList names = every(&settings::Declaration::key);
    return names;
}

const QStringList& values() {
    static const QStringList texts = every(&settings::Declaration::factory);
    return texts;
}

QString value(QStringView column) {
    const qsizetype index = fieldIndex(columns(), column);
    return index < 0 ? QString() : values()[index];
}

}  // namespace FactorySettings
