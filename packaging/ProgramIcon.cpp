/*
 * Gathers every PNG below the :/icons resources, subfolders included, into one QIcon with many
 * sizes.
 */
#include "ProgramIcon.h"

#include <QDirIterator>

QIcon programIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}
