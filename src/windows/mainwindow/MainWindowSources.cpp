/*
 * Opens and validates everything the main window reads, stopping at the first fault with a message
 * that names the file. It opens the verse database (read-write) and the search database
 * (read-only), and quick-checks each. It then checks the record sources, the search database's
 * explanation tables and the settings row against the fields the schema requires. `sources` is
 * filled only after every check passes. `watchSources` later attaches a storage notice to each
 * source's health.
 */
#include "mainwindow/MainWindowSources.h"

#include <QCoreApplication>
#include <QDir>

#include "data/FactorySettings.h"
#include "data/RecordSource.h"
#include "data/SettingsRow.h"
#include "data/SettingsStore.h"
#include "data/VerseNoteStore.h"
#include "database/Schema.h"
#include "database/SqliteDatabase.h"
#include "mainwindow/StorageNotice.h"

using namespace Qt::StringLiterals;

namespace {

// Names the first of `required` that `fields` of `table` in the file `path` lacks. A table
// without a field the windows read would show empty verses, and one without a settings field
// would drop that setting.
std::optional<QString> missingField(const QString& path, const QString& table,
                                    const QStringList& fields, const QStringList& required) {
    // The fields are checked in the order of `required`, so the message names the first one
    // missing.
    for (const QString& name : required) {
        if (fieldIndex(fields, name) < 0)
            return QCoreApplication::translate("MainWindowSources",
                                               "%1, table %2: the field %3 is missing")
                .arg(path, table, name);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> openQuran1Sources(const QString& folder, const VerseLists& verseLists,
                                         QObject* owner, Quran1Sources& sources) {
    const QDir base(folder);
    const QString quranPath = base.filePath(schema::kVerseDatabaseFile);
    const QString searchPath = base.filePath(schema::kSearchDatabaseFile);
    // Shared by every step that can fail, including the lambda. Each message reads it right after
    // the step that filled it.
    QString why;
    std::shared_ptr<SqliteDatabase> quran =
        SqliteDatabase::open(quranPath, SqliteDatabase::Mode::ReadWrite, &why);
    if (!quran || !quran->passesQuickCheck(&why))
        return u"%1: %2"_s.arg(quranPath, why);
    std::shared_ptr<SqliteDatabase> search =
        SqliteDatabase::open(searchPath, SqliteDatabase::Mode::ReadOnly, &why);
    if (!search || !search->passesQuickCheck(&why))
        return u"%1: %2"_s.arg(searchPath, why);

    // The verse table of a database as a record source, or why it cannot serve.
    const QString& verses = schema::kVerseTable;
    auto openVerses = [&](const std::shared_ptr<SqliteDatabase>& database, const QString& path,
                          RecordSource*& source) -> std::optional<QString> {
        // The source is assigned before `refresh`, so even on failure the pointer refers to an
        // object `owner` will delete.
        source = new RecordSource(database, verses, owner);
        if (!source->refresh(&why))
            return QCoreApplication::translate("MainWindowSources", "%1, table %2: %3")
                .arg(path, verses, why);
        return missingField(path, verses, source->fieldNames(), schema::kVerseFields);
    };
    RecordSource* data1 = nullptr;
    RecordSource* data3 = nullptr;
    if (std::optional<QString> failure = openVerses(search, searchPath, data1))
        return failure;
    // A file with the verse table alone (a copy of the verse database) would find nothing in
    // the explanations.
    for (const QString& wanted :
         {schema::kArabicTable, schema::kKurdishTable, schema::kEnglishTable}) {
        QString unreadable;
        // The database's own name for the table is looked up through `tableName`. A non-empty
        // `unreadable` means the lookup failed, while an empty name means no such table exists.
        const QString table = search->tableName(wanted, &unreadable);
        if (!unreadable.isEmpty())
            return u"%1: %2"_s.arg(searchPath, unreadable);
        if (table.isEmpty())
            return QCoreApplication::translate("MainWindowSources",
                                               "%1: no table named %2, so not a search database")
                .arg(searchPath, wanted);
        // Each explanation table must hold the same fields as the verse table.
        if (std::optional<QString> failure =
                missingField(searchPath, table, search->columnNames(table), schema::kVerseFields))
            return failure;
    }
    if (std::optional<QString> failure = openVerses(quran, quranPath, data3))
        return failure;
    // The settings row lives in the verse database. Its fields are checked against the factory
    // settings' columns.
    auto* data2 = new SettingsRow(quran, owner);
    if (!data2->load(&why))
        return u"%1: %2"_s.arg(quranPath, why);
    if (std::optional<QString> failure = missingField(
            quranPath, schema::kSettingsTable, data2->fieldNames(), FactorySettings::columns()))
        return failure;

    // Reached only when every check above has passed, so the window never gets a partial set.
    sources.verseLists = &verseLists;
    sources.places = VersePlaces::read(*search);
    sources.similar = SimilarVerses::read(*search);
    sources.uthmani = UthmaniVerses::read(*search);
    sources.Data1 = data1;
    sources.Data2 = data2;
    sources.Data3 = data3;
    sources.store = new SettingsStore(owner);
    // Without them the program goes on; the window tells why.
    sources.notes =
        VerseNoteStore::open(base.filePath(schema::kNotesDatabaseFile), &sources.notesProblem);
    sources.verseDatabase = quran;
    return std::nullopt;
}

void watchSources(const Quran1Sources& sources, QWidget& window) {
    using Subject = StorageNotice::Subject;
    // Four notices, each parented to `window` so the window owns them. The settings row and the
    // settings store report as settings, and both verse sources as verses, each naming its own
    // file. Every notice is also given the settings row.
    new StorageNotice(sources.Data2->health(), Subject::Settings, schema::kVerseDatabaseFile,
                      *sources.Data2, &window);
    new StorageNotice(sources.store->health(), Subject::Settings, sources.store->fileName(),
                      *sources.Data2, &window);
    new StorageNotice(sources.Data3->health(), Subject::Verses, schema::kVerseDatabaseFile,
                      *sources.Data2, &window);
    new StorageNotice(sources.Data1->health(), Subject::Verses, schema::kSearchDatabaseFile,
                      *sources.Data2, &window);
}
