// Turns the Tanzil sources into the runtime folder's data files:
//   zephyrane-build-data --sources DIR --places FILE --out RUNDIR
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "CorpusWriter.h"
#include "OutputFiles.h"
#include "PlaceLists.h"
#include "SearchDatabase.h"
#include "SourceText.h"
#include "UthmaniAlignment.h"
#include "VerseDatabase.h"
#include "WaveSound.h"
#include "corpus/CorpusFormat.h"
#include "corpus/FileError.h"
#include "database/Schema.h"

namespace {

// The stream is created on the first call and shared by every report line written after it.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// Prints one line per source file, giving its bare file name and how many C1 characters reading it
// mapped.
void reportMappedControls(const Sources& sources) {
    for (const SourceText* source : {&sources.quran, &sources.quranClean, &sources.quranUthmani,
                                     &sources.arabic, &sources.kurdish, &sources.english}) {
        out() << QFileInfo(source->path).fileName() << ": " << source->mappedControls
              << " C1 control characters mapped through Windows-1256\n";
    }
}

// The warning is printed only when an unreadable file was moved aside. The settings are called
// "kept" only when an existing row was found.
void reportVerseDatabase(const VerseDatabaseReport& report) {
    if (!report.unreadableMovedTo.isEmpty())
        err() << "warning: " << report.problem << "; the file was moved to "
              << report.unreadableMovedTo << " and a new one written\n";
    const char* settings = report.settings == savedsettings::Found::Row
                               ? "kept from the existing file"
                               : "factory values";
    out() << schema::kVerseDatabaseFile << ": " << report.verseRows << " verse rows, settings row "
          << settings << '\n';
}

// Reading, validating and aligning all come before any folder or file is made, so a FileError from
// them leaves no output. A FileError from a later step stops the build, but files written before
// it stay.
void build(const QString& sourceFolder, const QString& placesFile, const QString& runFolder) {
    const Sources sources = readSources(sourceFolder);
    const PlaceLists places = readPlaceLists(placesFile);
    reportMappedControls(sources);
    // Aligned before anything is written: a verse that does not align leaves no file.
    const std::vector<UthmaniVerse> uthmani =
        alignUthmani(sources.quranUthmani, sources.quranClean);

    // The data folder is the folder part of kVerseDatabaseFile under runFolder. mkpath also makes
    // missing parent folders and succeeds when the folder already exists.
    const QString dataFolder = QFileInfo(runFolder + u'/' + schema::kVerseDatabaseFile).path();
    if (!QDir().mkpath(dataFolder))
        throw FileError{dataFolder, 0, QStringLiteral("cannot be created")};

    const QByteArray corpus = corpusFileBytes(sources);
    // The reported encoding depends only on whether the bytes begin with the UTF-8 byte order
    // mark. The reported line count is the number of verses in the quran source.
    writeFileAtomically(dataFolder + QStringLiteral("/6.HTA"), corpus);
    out() << "Data/6.HTA: " << sources.quran.verses.size() << " lines, "
          << (corpus.startsWith(corpusformat::kUtf8Bom) ? "UTF-8 with byte order mark"
                                                        : "Windows-1256")
          << ", " << corpus.size() << " bytes\n";

    // The Uthmani count printed after this is the number of aligned verses handed to the search
    // database.
    const SearchDatabaseRows rows = writeSearchDatabase(
        runFolder + u'/' + schema::kSearchDatabaseFile, sources, places, uthmani);
    out() << schema::kSearchDatabaseFile << ": " << rows.words << " word rows, "
          << rows.explanations << " explanation rows, " << rows.places << " place rows, "
          << rows.similar << " similar-verse rows, " << uthmani.size() << " Uthmani verse rows\n";

    reportVerseDatabase(
        writeVerseDatabase(runFolder + u'/' + schema::kVerseDatabaseFile, sources.quranClean));

    const QByteArray wave = bellWaveFile();
    writeFileAtomically(runFolder + QStringLiteral("/Wave.Wav"), wave);
    out() << "Wave.Wav: " << wave.size() << " bytes\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the runtime data files."));
    parser.addHelpOption();
    const QCommandLineOption sourcesOption(QStringLiteral("sources"),
                                           QStringLiteral("Folder of the Tanzil source files."),
                                           QStringLiteral("DIR"));
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral("Runtime folder to write into."),
                                       QStringLiteral("RUNDIR"));
    const QCommandLineOption placesOption(
        QStringLiteral("places"),
        QStringLiteral("The juz, hizb quarter, page and sajda lists (HafsLists.ts)."),
        QStringLiteral("FILE"));
    parser.addOptions({sourcesOption, placesOption, outOption});
    // QCommandLineParser handles --help itself and ends the process there.
    parser.process(app);
    // All three options are required. If any one is missing, the usage line is printed and the
    // exit code is 2.
    if (!parser.isSet(sourcesOption) || !parser.isSet(placesOption) || !parser.isSet(outOption)) {
        err() << "usage: zephyrane-build-data --sources DIR --places FILE --out RUNDIR\n";
        return 2;
    }
    // Only FileError is caught and reported, with exit code 1. Any other exception leaves main
    // uncaught.
    try {
        build(parser.value(sourcesOption), parser.value(placesOption), parser.value(outOption));
    } catch (const FileError& error) {
        err() << "error: " << error.message() << '\n';
        return 1;
    }
    return 0;
}
