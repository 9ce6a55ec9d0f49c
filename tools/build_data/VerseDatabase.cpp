/*
 * Builds the verse database file from the clean source text while keeping the settings row of any
 * readable file already at the path. writeVerseDatabase first looks up the existing file's
 * settings. If that file cannot be read, it is moved aside with an ".unreadable" suffix and the
 * problem is kept for the report. replaceDatabase then runs a callback that fills the verse table
 * and the one-row settings table, in that order. The returned report tells where the settings came
 * from and how many verse rows were written.
 */
#include "VerseDatabase.h"

#include "CheckedSqlite.h"
#include "OutputFiles.h"
#include "SourceText.h"
#include "VersePositions.h"
#include "data/FactorySettings.h"
#include "database/Schema.h"

namespace {

// Writes one row per verse ordinal: the ordinal counted from 1, a reference built from the surah's
// item text, one built from its Arabic name, the clean verse text and the verse number.
// kVerseFields must name five fields to match the insert's five placeholders.
void fillVerses(SqliteDatabase& db, const SourceText& cleanText) {
    const QString& table = schema::kVerseTable;
    checked::execute(
        db, QStringLiteral("CREATE TABLE %1 (%2)")
                .arg(table, schema::fieldList(schema::kVerseFields, QStringLiteral(" TEXT"))));
    SqliteStatement insert =
        checked::prepare(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?)")
                                 .arg(table, schema::fieldList(schema::kVerseFields)));
    const std::vector<VersePosition>& positions = versePositions();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Surah& surah = *positions[i].surah;
        const QString verseNumber = QString::number(positions[i].verseNumber);
        // The reference begins with the surah's item text, so a prefix query selects one surah.
        checked::run(db, insert,
                     {QString::number(i + 1), surah.itemText + u' ' + verseNumber,
                      surah.arabicName + u' ' + verseNumber, cleanText.verses[i], verseNumber});
    }
    // The index is named by joining the table name and the reference field name, and it is created
    // after all rows are inserted.
    checked::execute(db,
                     QStringLiteral("CREATE INDEX %1%2 ON %1(%2)").arg(table, schema::kReference));
}

// The settings table has the factory columns, all text.
void fillSettings(SqliteDatabase& db, const QStringList& values) {
    // Both statements grow column by column, so three columns give "(a TEXT, b TEXT, c TEXT)" and
    // "VALUES (?, ?, ?)". The values list must hold one entry per column.
    QString create = QStringLiteral("CREATE TABLE %1 (").arg(schema::kSettingsTable);
    QString insert = QStringLiteral("INSERT INTO %1 VALUES (").arg(schema::kSettingsTable);
    const QStringList& columns = FactorySettings::columns();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString separator = i == 0 ? QString() : QStringLiteral(", ");
        create += separator + columns[i] + QStringLiteral(" TEXT");
        insert += separator + u'?';
    }
    checked::execute(db, create + u')');
    SqliteStatement row = checked::prepare(db, insert + u')');
    checked::run(db, row, values);
}

}  // namespace

VerseDatabaseReport writeVerseDatabase(const QString& path, const SourceText& cleanText) {
    VerseDatabaseReport report;
    const savedsettings::Lookup existing = savedsettings::readExisting(path);
    report.settings = existing.found;
    // The unreadable file is moved aside before replaceDatabase writes at the same path. Its
    // settings are then lost, and the factory values are used.
    if (existing.found == savedsettings::Found::Unreadable) {
        report.unreadableMovedTo = moveAside(path, QStringLiteral(".unreadable"));
        report.problem = existing.problem;
    }
    // The existing values are kept only when a settings row was found. A missing file, a missing
    // row or an unreadable file all give the factory values.
    const QStringList settings =
        existing.found == savedsettings::Found::Row ? existing.values : FactorySettings::values();
    replaceDatabase(path, [&](SqliteDatabase& db) {
        fillVerses(db, cleanText);
        fillSettings(db, settings);
    });
    // This is the number of verse positions, which is also the number of rows fillVerses inserted.
    report.verseRows = int(versePositions().size());
    return report;
}
