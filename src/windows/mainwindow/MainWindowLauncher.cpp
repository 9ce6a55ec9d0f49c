#include "mainwindow/MainWindowLauncher.h"

#include <QCoreApplication>
#include <QDir>

#include "data/RecordSource.h"
#include "data/SettingsStore.h"
#include "mainwindow/MainWindowSources.h"
#include "platform/ScreenFit.h"
#include "platform/StartupFailure.h"

void MainWindowLauncher::prepare(const VerseLists& verseLists) {
    if (sources_)
        return;
    // The databases are named relative to the working directory, the program's own folder.
    // What they hold belongs to the application object: the main window lives until the end.
    Quran1Sources sources;
    if (std::optional<QString> failure = openQuran1Sources(QDir::currentPath(), verseLists,
                                                           QCoreApplication::instance(), sources))
        reportStartupFailure(*failure);
    sources_ = sources;
    const bool tolerant = sources.store->read(settings::kTolerantSearch);
    sources.Data1->prepareSearches(
        {sources.store->read(settings::kSearchIn),
         tolerant ? RecordSource::Matching::Tolerant : RecordSource::Matching::Exact,
         sources.store->read(settings::kAttachedLetters),
         sources.store->read(settings::kWordsInAnyOrder)});
}

void MainWindowLauncher::show(const VerseLists& verseLists) {
    prepare(verseLists);
    auto* window = new Quran1(*sources_);
    fitToScreen(window);
    window->show();
}
