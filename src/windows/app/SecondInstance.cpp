#include "app/SecondInstance.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

#include "platform/MessagePresenter.h"
#include "platform/ProgramEnd.h"

using namespace Qt::StringLiterals;

void setUpSecondInstanceMessage(QMessageBox& box) {
    // A label reads its text in the text's own direction; the leading right-to-left mark makes
    // the line right to left, the "!!!!!" at its left end.
    box.setText(u"\u200F"_s + QCoreApplication::translate(
                                  "SecondInstance", "  The Vire Vozov is Startted .....!!!!! "));
    box.setWindowTitle(QCoreApplication::translate("SecondInstance", "The Vire Vozov"));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setLayoutDirection(Qt::RightToLeft);
}

void refuseSecondInstance() {
    QMessageBox box;
    setUpSecondInstanceMessage(box);
    presentMessage(box);
    endProgramNow(0);
}

void warnUnguardedStart(const QString& problem) {
    const QString line = u"Zephyrane starts without its guard against a second start: "_s + problem;
    std::fputs((line + u'\n').toUtf8().constData(), stderr);
}
