/*
 * Checks the installed font families for one that writes Arabic. If none does, it shows a warning
 * box naming packages to install; an empty notice means nothing is shown.
 */
#include "platform/ArabicFontNotice.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QMessageBox>

#include "fonts/FontSubstitutions.h"
#include "platform/MessagePresenter.h"

using namespace Qt::StringLiterals;

QString noArabicFontNotice(const QStringList& families) {
    // An empty string here is what tells the caller to stay silent.
    if (anyWritesArabic(families))
        return {};
    return QCoreApplication::translate(
        "ArabicFontNotice",
        "No installed font writes Arabic: the verses and every Arabic text show as empty "
        "boxes.\nInstall one, for example with the Debian packages fonts-hosny-amiri or "
        "fonts-noto-core, then start the program again.");
}

void tellWhenNoFontWritesArabic() {
    const QString notice = noArabicFontNotice(QFontDatabase::families());
    if (notice.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, u"Zephyrane"_s, notice, QMessageBox::Ok);
    presentMessage(box);
}
