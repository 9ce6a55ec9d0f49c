/*
 * Loads the shipped verse lists and unvoweled verses from the factory data folder, once each, into
 * function-local statics. Every later caller gets a reference to the same data. A failed load
 * stops the test run with qFatal and the reason.
 */
#include "FactoryVerseLists.h"

#include "copying/CopyOptions.h"
#include "database/SqliteDatabase.h"

const VerseLists& factoryVerseLists() {
    // The lambda runs only on the first call; C++ makes initialising a function-local static
    // happen once, even across threads.
    static const VerseLists loaded = [] {
        VerseLists verseLists;
        // The returned error is empty on success, so this branch runs only when loading fails.
        if (auto error =
                loadVerseLists(QStringLiteral(ZEPHYRANE_FACTORY_DIR "/Data/6.HTA"), verseLists))
            qFatal("%s", qPrintable(error->message()));
        return verseLists;
    }();
    return loaded;
}

const QStringList& factoryUnvoweledVerses() {
    static const QStringList texts = [] {
        QString why;
        // The database is opened read-only; on failure `why` holds the reason passed to qFatal.
        const auto database =
            SqliteDatabase::open(QStringLiteral(ZEPHYRANE_FACTORY_DIR "/Data/Quran.MDB"),
                                 SqliteDatabase::Mode::ReadOnly, &why);
        if (!database)
            qFatal("%s", qPrintable(why));
        return readUnvoweledVerses(*database);
    }();
    return texts;
}
