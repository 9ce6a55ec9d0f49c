#include <QApplication>

#include "ProgramIcon.h"
#include "app/Start1.h"
#include "fonts/FontSubstitutions.h"
#include "mainwindow/MainWindowLauncher.h"
#include "platform/ArabicFontNotice.h"
#include "platform/ProgramEnd.h"
#include "platform/SingleInstanceLock.h"
#include "platform/TerminationRequests.h"

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"zephyrane"_s);
    QApplication::setWindowIcon(programIcon());
    installFontSubstitutions();
    // Before the interface language is known: in English, which needs no Arabic font.
    tellWhenNoFontWritesArabic();
    endOnTerminationRequests();

    MainWindowLauncher launcher;
    // Lives until the program ends: its verse lists serve every other window.
    Start1 start1(
        QCoreApplication::applicationDirPath(), SingleInstanceLock::defaultPath(),
        [&launcher](const VerseLists& lists) { launcher.show(lists); },
        [&launcher](const VerseLists& lists) { launcher.prepare(lists); });
    start1.show();
    endProgram(app.exec());
}
