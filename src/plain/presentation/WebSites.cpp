/*
 * Builds the Islamic site's https root address from its host, and the program page's local file
 * address beside the executable.
 */
#include "presentation/WebSites.h"

#include <QCoreApplication>
#include <QDir>

namespace WebSites {

QUrl islamicSite() {
    return QUrl(QStringLiteral("https://") + kIslamicSiteHost + QLatin1Char('/'));
}

QUrl programPage() {
    return QUrl::fromLocalFile(
        QDir(QCoreApplication::applicationDirPath()).filePath(kProgramPageName));
}

}  // namespace WebSites
